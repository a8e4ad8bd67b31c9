/*
 * Drives the quality 1 totals chart on the running main window. It fills the grade totals of a
 * reading, asks the window's hooks to show them, and reads back the chart's value axis, its
 * category axis and the text items visible in its scene. The fixture starts the run in SetUp and
 * sizes the window to the run's display before each test, so label fitting is checked at that
 * width.
 */
#include "GradeTotals.h"
#include "RunFixture.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QValueAxis>

namespace {

// The chart of quality 1 on the main window at the size of the run's virtual display.
class TotalsChartInTheRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        start();
        // Fixing the geometry to 1280 by 800 gives the chart its narrow width. processEvents lets
        // the layout settle before any axis is read.
        window->setGeometry(0, 0, 1280, 800);
        QApplication::processEvents();
    }
    QChart& chart() {
        return *window->findChild<QChartView*>(QStringLiteral("GraficoQ1"))->chart();
    }
    // Takes the first vertical axis as the percentage scale. The static_cast relies on that axis
    // being a QValueAxis.
    QValueAxis& percent() { return *static_cast<QValueAxis*>(chart().axes(Qt::Vertical).front()); }
    QStringList categories() {
        return static_cast<QBarCategoryAxis*>(chart().axes(Qt::Horizontal).front())->categories();
    }
    void showNames(const QStringList& names) {
        // Fills the fifteen calibre name labels of quality 1. names.value gives an empty string
        // past the end of the list, so calibres without a name get an empty label.
        for (int c = 1; c <= 15; ++c) {
            window->findChild<QLabel*>(QStringLiteral("NomeCal%1Q1").arg(c))
                ->setText(names.value(c - 1));
        }
    }
    // Grams on calibres 1 to 4 of quality 1, shown as a reading is.
    void showGrams(const std::array<std::int32_t, 4>& grams) {
        GradeTotals& totals = state().gradeTotals;
        // Clears every total first so an earlier reading adds nothing. sumReading then derives the
        // quality and grand totals before showTotals draws them.
        totals = {};
        for (int c = 1; c <= 4; ++c)
            totals[grade::calibre(1, c)] = grams[std::size_t(c - 1)];
        sumReading(totals);
        window->hooks().showTotals();
        QApplication::processEvents();
    }
    // Every text the chart draws: the axes' labels (Qt hides a label it will not draw).
    QStringList drawnTexts() {
        QStringList texts;
        for (const QGraphicsItem* item : chart().scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            // Hidden text items are skipped, since an axis label that cannot fit is hidden. Only
            // the visible ones count as drawn.
            if (text && text->isVisible())
                texts << text->toPlainText();
        }
        return texts;
    }
};

TEST_F(TotalsChartInTheRun, EmptyTotalsShowTheNumberedCalibresOnAScaleOfTen) {
    showGrams({0, 0, 0, 0});
    // With nothing graded, the scale stays at 10 with six ticks (0 to 10 in steps of 2). Each
    // calibre is labelled by its number, 1 to 15.
    EXPECT_EQ(percent().max(), 10);
    EXPECT_EQ(percent().tickCount(), 6);
    QStringList numbers;
    for (int c = 1; c <= 15; ++c)
        numbers << QString::number(c);
    EXPECT_EQ(categories(), numbers);
}

TEST_F(TotalsChartInTheRun, NamedCalibresAreDrawnWholeAndTheScaleFollowsTheHighestShare) {
    const QStringList names{
        QStringLiteral("60-65"),  QStringLiteral("65-70"),  QStringLiteral("70-75"),
        QStringLiteral("75-80"),  QStringLiteral("80-85"),  QStringLiteral("85-90"),
        QStringLiteral("90-95"),  QStringLiteral("95-100"), QStringLiteral("100-05"),
        QStringLiteral("105-10"), QStringLiteral("110-15"), QStringLiteral("115-20"),
        QStringLiteral("120+")};
    window->resize(1280, 800); // the first run's window, where the chart is at its narrowest
    showNames(names);
    // Worked: 100 + 300 + 450 + 150 = 1000 g, so calibre 3 holds 45 %. The scale rounds up to 50
    // with six ticks in steps of 10.
    showGrams({100, 300, 450, 150}); // 45 % at most
    EXPECT_EQ(percent().max(), 50);
    EXPECT_EQ(percent().tickCount(), 6);
    // Thirteen names are given, so calibres 14 and 15 fall back to their numbers.
    EXPECT_EQ(categories(), (names + QStringList{QStringLiteral("14"), QStringLiteral("15")}));
    const QStringList drawn = drawnTexts();
    for (const QString& name : names + QStringList{QStringLiteral("15")})
        EXPECT_TRUE(drawn.contains(name))
            << qPrintable(name) << " not drawn whole among " << qPrintable(drawn.join(u'|'));
    EXPECT_TRUE(drawn.contains(QStringLiteral("50%"))) << qPrintable(drawn.join(u'|'));
}

} // namespace
