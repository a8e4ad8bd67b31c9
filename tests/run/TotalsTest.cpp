/*
 * Covers the totals a reading produces. This includes the arithmetic that adds controller pages
 * onto grade totals, the share texts and quality limits derived from them, and the live totals
 * object inside a running window, reached by its object name. The live tests connect to the
 * simulated controller and start readings by F1, the Totali menu or a flow run on the window. They
 * then check labels, the quality 1 chart, the reject weight and the quality alarm.
 */
#include "GradeTotals.h"
#include "LiveTotals.h"
#include "RunFixture.h"
#include "TotalsText.h"
#include "TotalsWiring.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QLabel>

namespace {

// Puts the same weight in every field of the page, right-aligned to a width of eight characters.
rcRichiestaTotali pageOf(std::int32_t grams) {
    rcRichiestaTotali page;
    for (auto& field : page.fields)
        field = QStringLiteral("%1").arg(grams, 8).toStdString();
    return page;
}

} // namespace

// The arithmetic of a reading: lines onto qualities, the multiplier, fields that are not numbers.
TEST(GradeTotalsArithmetic, LinesAddOntoTheirQualityAndBadFieldsAreSkipped) {
    GradeTotals totals{};
    totals[grade::kReject] = 500;
    rcRichiestaTotali odd = pageOf(10);
    odd.fields[2] = "   abcd";
    // Worked: two pages on Q1 give each calibre 100 + 10 = 110. Calibre 3 is the exception,
    // because the odd page's non-numeric field adds nothing there.
    addLinePage(totals, pageOf(100), 1, 0); // lines 1 and 2 both on Q1
    addLinePage(totals, odd, 1, 0);
    addLinePage(totals, pageOf(7), 3, 3);   // xmoltiply 3
    addLinePage(totals, pageOf(999), 5, 0); // the rejects' quality: not a line's
    sumReading(totals);

    EXPECT_EQ(totals[grade::calibre(1, 1)], 110);
    EXPECT_EQ(totals[grade::calibre(1, 3)], 100) << "the field \"   abcd\" is skipped";
    EXPECT_EQ(totals[grade::calibre(2, 1)], 0);
    EXPECT_EQ(totals[grade::calibre(3, 15)], 21);
    // Worked: 15 calibres of 110, less the 10 skipped on calibre 3, make 1640. Q3 gets 7 × 3 = 21
    // per calibre, 315 in all. With the 500 of rejects the grand total is 2455.
    EXPECT_EQ(totals[grade::qualityTotal(1)], 15 * 110 - 10);
    EXPECT_EQ(totals[grade::qualityTotal(3)], 15 * 21);
    EXPECT_EQ(totals[grade::kGrandTotal], 15 * 110 - 10 + 15 * 21 + 500);
    EXPECT_EQ(totals[grade::kGrandAccumulator], totals[grade::kGrandTotal]);
}

TEST(GradeTotalsArithmetic, SumsStopAtTheLargestWeightInsteadOfTurningNegative) {
    GradeTotals totals{};
    // Two pages of two billion grams would add to four billion, beyond the int32 range. The sums
    // stop at its maximum and do not wrap.
    addLinePage(totals, pageOf(2'000'000'000), 2, 0);
    addLinePage(totals, pageOf(2'000'000'000), 2, 0);
    sumReading(totals);
    EXPECT_EQ(totals[grade::calibre(2, 1)], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(totals[grade::kGrandTotal], std::numeric_limits<std::int32_t>::max());
}

TEST(TotalsTexts, SharesAreRoundedToThreeDigitsThenWrittenWithTwoDecimals) {
    // 12.345 is rounded to three significant digits, 12.3, and then written with two decimals as
    // 12.30. 5.678 becomes 5.68.
    EXPECT_EQ(roundedShareText(12.345), QStringLiteral("12.30"));
    EXPECT_EQ(roundedShareText(5.678), QStringLiteral("5.68"));
    EXPECT_EQ(shareText(0), QStringLiteral("0.00"));
}

TEST(QualityLimits, AShareEqualToItsLimitIsWithinIt) {
    // The comparison is inclusive: a share equal to its limit passes, and one hundredth above it
    // fails. The last of the four entries is checked as well.
    EXPECT_TRUE(withinQualityLimits({5, 0, 0, 0}, {5.00, 0, 0, 0}));
    EXPECT_FALSE(withinQualityLimits({5, 0, 0, 0}, {5.01, 0, 0, 0}));
    EXPECT_FALSE(withinQualityLimits({0, 0, 0, 0}, {0, 0, 0, 0.01})) << "Q5 has a limit too";
}

class LiveTotalsInTheRun : public RunFixture {
protected:
    void startConnected(const QString& settings = {}) {
        start(settings);
        // Waits, through repeated status queries, until the window reports the controller as
        // connected, so each test starts on a live link.
        ASSERT_TRUE(queryUntil([this] { return state().connected; }));
    }
    QString text(const QString& name) { return window->findChild<QLabel*>(name)->text().trimmed(); }
    LiveTotals& totals() {
        // The live totals are found by object name and cast without a check, so the window must
        // hold a LiveTotals under that name.
        return *static_cast<LiveTotals*>(window->findChild<QObject*>(QStringLiteral("LiveTotals")));
    }
};

TEST_F(LiveTotalsInTheRun, F1ReadsThePagesAndAGrandTotalOfZeroClearsTheShares) {
    startConnected();
    // A previous reading on screen, then the controller's counters, all zero (nothing graded).
    state().gradeTotals[grade::calibre(1, 1)] = 3000;
    state().gradeTotals[grade::calibre(2, 4)] = 1000;
    state().gradeTotals[grade::kReject] = 0; // as the reject station last weighed
    sumReading(state().gradeTotals);
    window->hooks().showTotals();
    // Worked: 3000 g plus 1000 g make a grand total of 4000, so Q1 calibre 1 shows 3000 / 4000 =
    // 75.00 % and the chart's first bar reads 75.
    ASSERT_EQ(text(QStringLiteral("TotP1Q1")), QStringLiteral("75.00"));
    ASSERT_EQ(text(QStringLiteral("TotC4Q2")), QStringLiteral("1000"));
    const auto* chart = window->findChild<QChartView*>(QStringLiteral("GraficoQ1"))->chart();
    const QBarSet* bars = static_cast<QBarSeries*>(chart->series().front())->barSets().front();
    EXPECT_DOUBLE_EQ(bars->at(0), 75.0);

    // F1 reads the controller's pages. All its counters are zero here, so every total drops to
    // zero and the share labels are left empty.
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_TRUE(settle());

    EXPECT_EQ(state().gradeTotals[grade::calibre(1, 1)], 0);
    EXPECT_EQ(text(QStringLiteral("TotC1Q1")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("TotaleG")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("TotP1Q1")), QString());
    EXPECT_EQ(text(QStringLiteral("LavoratoPQ2")), QString());
    EXPECT_TRUE(state().rejectWeightRequest) << "the reject weight is fetched at the next tick";
    EXPECT_TRUE(boxes.errors.empty());
    EXPECT_DOUBLE_EQ(bars->at(0), 0.0) << "the chart follows the reading";
}

// The lot totals take the reject weight first (decimals code 2: 1234 units are 12340 g); with the
// limits left at 0, any reject share raises the alarm.
TEST_F(LiveTotalsInTheRun, LotTotalsWeighTheRejectsFirstAndTheirShareRaisesTheAlarm) {
    startConnected();
    // The flow is a coroutine handed to the window. settle lets it run to its end before the
    // checks below.
    window->startFlow([](LiveTotals& live) -> QCoro::Task<> {
        const TotalsReading reading = co_await live.readFinalTotals(Counters::Lot);
        EXPECT_TRUE(reading.complete);
        live.showReading(reading);
    }(totals()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().gradeTotals[grade::kReject], 12340);
    EXPECT_EQ(text(QStringLiteral("LavoratoQ5")), QStringLiteral("12340"));
    EXPECT_EQ(text(QStringLiteral("TotaleG")), QStringLiteral("12340"));
    // With nothing else graded, the rejects are the whole grand total. Their share, Q5, is
    // therefore 100 %, held at index 4 of percQ.
    EXPECT_EQ(text(QStringLiteral("LavoratoPQ5")), QStringLiteral("100.00"));
    EXPECT_DOUBLE_EQ(state().percQ[4], 100.0);

    window->startFlow(totals().checkQualityLimits());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(state().qualityAlarm);
}

TEST_F(LiveTotalsInTheRun, TotalsMenuWithTheMachineOffSaysSoAndReadsNothing) {
    start();
    // Marks the controller as off directly, without waiting for a status query, so the menu sees
    // it at once.
    state().connected = false;
    window->findChild<QAction*>(QStringLiteral("Totali"))->trigger();
    ASSERT_TRUE(settle());
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_EQ(boxes.errors.front(),
              QStringLiteral("La centralina è spenta, accenderla per favore!"));
}

// limpercq2 = 5: a Q2 share of 5.00 % is within it, 5.01 % raises the alarm, which the next
// status query sends as "A1"; a click on the picture takes it back.
TEST_F(LiveTotalsInTheRun, QualityAlarmFollowsTheLimitAndTheNextStatusQuery) {
    // Limits of 100 on Q3 to Q5 keep those qualities from alarming, so only the Q2 share decides.
    startConnected(QStringLiteral("\"limpercq2\"=\"5\"\n\"limpercq3\"=\"100\"\n"
                                  "\"limpercq4\"=\"100\"\n\"limpercq5\"=\"100\"\n"));
    auto* picture = window->findChild<QLabel*>(QStringLiteral("Image2"));
    // Each check sets the shares, runs the limit check to its end, then sends one status query so
    // the controller picks up the alarm output of that moment.
    const auto check = [&](double q2Share) {
        state().percQ = {0, q2Share, 0, 0, 0};
        window->startFlow(totals().checkQualityLimits());
        ASSERT_TRUE(settle());
        queryNow();
    };

    check(5.00);
    EXPECT_FALSE(state().qualityAlarm);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(controller.alarmOutput());

    check(5.01);
    EXPECT_TRUE(state().qualityAlarm);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(controller.alarmOutput()) << "the status query sends A1";

    // Clicking the picture clears the alarm, and the next status query passes that on to the
    // controller.
    QTest::mouseClick(picture, Qt::LeftButton);
    ASSERT_TRUE(settle());
    queryNow();
    EXPECT_FALSE(state().qualityAlarm);
    EXPECT_FALSE(picture->isVisible());
    EXPECT_FALSE(controller.alarmOutput());
}
