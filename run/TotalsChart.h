#pragma once

#include <QStringList>
#include <array>

class QBarCategoryAxis;
class QBarSet;
class QChart;
class QValueAxis;
class QWidget;

// A bar chart of one quality's 15 calibre shares, beside its totals on the quality's page, the
// calibre names along its axis: a shape reads faster than fifteen numbers. It redraws only when
// a reading changed a share or a name, so an unchanged reading costs nothing.
class TotalsChart {
public:
    // page: the quality's page of the main screen (a grid of totals); the chart takes a column
    // of its own on the right.
    TotalsChart(QWidget& page, int quality);

    void show(const std::array<double, 15>& shares, const QStringList& names);

private:
    QChart* chart_ = nullptr;
    QBarSet* bars_ = nullptr;
    QBarCategoryAxis* calibres_ = nullptr;
    QValueAxis* percent_ = nullptr;
    std::array<double, 15> shown_{};
    QStringList names_;
};
