#pragma once

#include "GradeTotals.h"
#include "NoteFields.h"

#include <QStringList>
#include <array>

class QLabel;
class QWidget;

// The totals grid of the main screen: the 60 calibre totals and shares, the five quality totals
// and shares and the grand total, found once by their names.
class TotalsView {
public:
    explicit TotalsView(QWidget& screen);

    // Totals in grams or kilograms; shares worked out from them, and cleared when less than a
    // gram was graded.
    void show(const GradeTotals& totals, bool inGrams);
    // The shares of the running-totals snapshot, rounded as the screen shows them.
    void showShares(const SnapshotFields& fields);

    // The calibre shares now shown (percent), by graded quality, for the charts.
    using CalibreShares = std::array<std::array<double, 15>, 4>;
    const CalibreShares& shares() const { return shownShares_; }
    // The calibre names a program put on one graded quality's page (1-4).
    QStringList calibreNames(int quality) const;

private:
    CalibreShares shownShares_{};
    std::array<std::array<QLabel*, 15>, 4> names_{};
    std::array<std::array<QLabel*, 15>, 4> totals_{};
    std::array<std::array<QLabel*, 15>, 4> shares_{};
    std::array<QLabel*, 5> qualityTotals_{};
    std::array<QLabel*, 5> qualityShares_{};
    QLabel* grandTotal_ = nullptr;
};
