/*
 * Finds the main screen's totals labels once, by the object names the pages give them, and keeps
 * pointers to them. show writes a reading's totals and shares into them; showShares overwrites
 * only the shares, from a snapshot's fields. Both record the calibre shares they wrote in
 * shownShares_, which shares() hands to the charts. calibreNames reads the name labels back for
 * the same charts.
 */
#include "TotalsView.h"

#include "ShownText.h"
#include "TotalsText.h"

#include <QLabel>
#include <QWidget>

namespace {

// A missing name stops a debug build; otherwise a null pointer is stored and used later.
QLabel* field(QWidget& screen, const QString& name) {
    auto* label = screen.findChild<QLabel*>(name);
    Q_ASSERT_X(label, "TotalsView", qPrintable(name));
    return label;
}

// For example ("TotC", 3, 2) gives "TotC3Q2".
QString calibreName(const char* stem, int calibre, int quality) {
    return QStringLiteral("%1%2Q%3").arg(QLatin1String(stem)).arg(calibre).arg(quality);
}

} // namespace

TotalsView::TotalsView(QWidget& screen) {
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        for (int c = 1; c <= grade::kCalibres; ++c) {
            names_[q - 1][c - 1] = field(screen, calibreName("NomeCal", c, q));
            totals_[q - 1][c - 1] = field(screen, calibreName("TotC", c, q));
            shares_[q - 1][c - 1] = field(screen, calibreName("TotP", c, q));
        }
    }
    // Five quality rows: the graded qualities plus a fifth, which show fills from the reject
    // total.
    for (int q = 1; q <= 5; ++q) {
        qualityTotals_[q - 1] = field(screen, QStringLiteral("LavoratoQ%1").arg(q));
        qualityShares_[q - 1] = field(screen, QStringLiteral("LavoratoPQ%1").arg(q));
    }
    grandTotal_ = field(screen, QStringLiteral("TotaleG"));
}

void TotalsView::show(const GradeTotals& totals, bool inGrams) {
    const std::int64_t grand = totals[grade::kGrandTotal];
    // Percent of the grand total: a part of 250 g out of 1000 g gives 25.
    const auto percent = [grand](std::int64_t part) { return double(part) / double(grand) * 100; };
    // With a grand total below 1 g the share text is empty. This avoids dividing by zero, and the
    // chart value below is 0.
    const auto share = [&](std::int64_t part) {
        return grand < 1 ? QString() : shareText(percent(part));
    };
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        for (int c = 1; c <= grade::kCalibres; ++c) {
            const std::int32_t grams = totals[grade::calibre(q, c)];
            showText(*totals_[q - 1][c - 1], totalText(grams, inGrams));
            showText(*shares_[q - 1][c - 1], share(grams));
            // The chart keeps the unrounded percent, not the formatted text.
            shownShares_[q - 1][c - 1] = grand < 1 ? 0 : percent(grams);
        }
        showText(*qualityTotals_[q - 1], totalText(totals[grade::qualityTotal(q)], inGrams));
        showText(*qualityShares_[q - 1], share(totals[grade::qualityTotal(q)]));
    }
    // The fifth row shows the reject total and its share of the grand total.
    showText(*qualityTotals_[4], totalText(totals[grade::kReject], inGrams));
    showText(*qualityShares_[4], share(totals[grade::kReject]));
    showText(*grandTotal_, totalText(grand, inGrams));
}

void TotalsView::showShares(const SnapshotFields& fields) {
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        for (int c = 1; c <= grade::kCalibres; ++c) {
            // Shown rounded to three significant digits, but kept unrounded for the charts.
            const double percent = fields.perc[q - 1][c - 1];
            showText(*shares_[q - 1][c - 1], roundedShareText(percent));
            shownShares_[q - 1][c - 1] = percent;
        }
    }
    for (int q = 1; q <= 5; ++q)
        showText(*qualityShares_[q - 1], roundedShareText(fields.percq[q - 1]));
}

QStringList TotalsView::calibreNames(int quality) const {
    QStringList names;
    // The names in calibre order 1-15, as the labels read now; quality must be 1 to 4.
    for (const QLabel* name : names_[quality - 1])
        names << name->text();
    return names;
}
