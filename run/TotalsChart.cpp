#include "TotalsChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QValueAxis>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kChartColumn = 7;
constexpr int kRows = 16; // the column titles and the 15 calibres

// The calibre's name on the axis, its number when it has none (names must differ on an axis).
QStringList axisNames(const QStringList& names) {
    QStringList shown;
    for (int c = 1; c <= int(names.size()); ++c) {
        const QString name = names[c - 1].trimmed();
        shown << (name.isEmpty() || shown.contains(name) ? QString::number(c) : name);
    }
    return shown;
}

} // namespace

TotalsChart::TotalsChart(QWidget& page, int quality) {
    bars_ = new QBarSet(QStringLiteral("%"));
    for (int c = 0; c < 15; ++c)
        *bars_ << 0.0;
    auto* series = new QBarSeries;
    series->append(bars_);

    chart_ = new QChart;
    chart_->addSeries(series);
    chart_->legend()->hide();
    chart_->setMargins(QMargins(2, 2, 2, 2));
    chart_->setBackgroundRoundness(0);
    chart_->setAnimationOptions(QChart::NoAnimation);
    calibres_ = new QBarCategoryAxis;
    calibres_->setLabelsAngle(-60);
    percent_ = new QValueAxis;
    percent_->setRange(0, 10);
    percent_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(calibres_, Qt::AlignBottom);
    chart_->addAxis(percent_, Qt::AlignLeft);
    series->attachAxis(calibres_);
    series->attachAxis(percent_);

    auto* view = new QChartView(chart_, &page);
    view->setObjectName(QStringLiteral("GraficoQ%1").arg(quality));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumWidth(260);
    if (auto* grid = qobject_cast<QGridLayout*>(page.layout())) {
        grid->addWidget(view, 0, kChartColumn, kRows, 1);
        grid->setColumnStretch(kChartColumn, 6);
    }
    show(shown_, QStringList(15, QString()));
}

void TotalsChart::show(const std::array<double, 15>& shares, const QStringList& names) {
    const QStringList axis = axisNames(names);
    if (axis != names_) {
        names_ = axis;
        calibres_->setCategories(axis);
    }
    if (shares == shown_)
        return;
    shown_ = shares;
    for (int c = 0; c < 15; ++c)
        bars_->replace(c, shares[std::size_t(c)]);
    // Whole tens above the highest bar, so the axis moves seldom.
    const double highest = *std::max_element(shares.begin(), shares.end());
    percent_->setRange(0, std::clamp(std::ceil(highest / 10) * 10, 10.0, 100.0));
}
