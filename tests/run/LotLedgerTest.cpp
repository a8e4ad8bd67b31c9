#include "LedgerFixture.h"
#include "ModalLoop.h"
#include "TotalsView.h"

#include <QLabel>

namespace {

using namespace std::chrono_literals;

// The grams the simulated controller holds for calibre c of quality q, lines 2 and 3 on Q2.
std::int32_t heldOnScreen(TMain& window, int quality, int calibre) {
    return window.runState().gradeTotals[std::size_t(grade::calibre(quality, calibre))];
}

// F1 pressed while the machine's end of lot reads its pages: the note holds the lot's counters
// once, and the screen shows the running counters once, not added onto the lot's.
TEST_F(LedgerRun, F1DuringTheEndOfLotNeitherAddsIntoTheNoteNorOntoTheScreen) {
    startGrading();
    typeLotNumber(QStringLiteral("B1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    const NoteTotals lot = simulatorTotals();
    holdController("v21");
    queryWithoutWaiting();
    ASSERT_TRUE(runUntil([this] { return holding(); }));
    pressOnly(Qt::Key_F1);
    pressOnly(Qt::Key_F1);
    release();
    ASSERT_TRUE(runUntil([this] { return settled(); }));

    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(window->data().findNote(notes().front().num)->note.totals.tot, lot.tot);
    press(Qt::Key_F1);
    const NoteTotals running = simulatorTotals(false);
    EXPECT_EQ(noteTotals(state().gradeTotals).tot, running.tot);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("TotC8Q2"))->text().trimmed(),
              QString::number(running.tot[1][7]));
}

// F1 twice: the second joins the reading under way; the grid shows the controller's figure.
TEST_F(LedgerRun, F1PressedTwiceShowsTheTotalsOnce) {
    startGrading();
    gradeSome();
    stopTheFruit();
    traffic.clearWritten();
    holdController("V21");
    pressOnly(Qt::Key_F1);
    ASSERT_TRUE(runUntil([this] { return holding(); }));
    pressOnly(Qt::Key_F1);
    release();
    ASSERT_TRUE(settle());
    const NoteTotals running = simulatorTotals(false);
    EXPECT_EQ(noteTotals(state().gradeTotals).tot, running.tot);
    EXPECT_EQ(heldOnScreen(*window, 2, 8), running.tot[1][7]);
    EXPECT_EQ(occurrences(traffic.written(1), "V21\r"), 1u) << "one reading for both keys";
}

// The machine's end of a second lot fails (no lot number); F9 then stores that lot's own
// counters, not the running ones that also hold the first lot, and zeroes the lot counters.
TEST_F(LedgerRun, RetryAfterAFailedMachineEndStoresThatLotAndZeroesItsCounters) {
    startGrading();
    typeLotNumber(QStringLiteral("B1"));
    gradeSome();
    endTheLotOnTheMachine();
    queryWithoutWaiting();
    ASSERT_TRUE(runUntil([this] { return settled() && notes().size() == 1; }));
    ASSERT_TRUE(queryUntil([this] { return state().machineState.stateCode == "4"; }));
    ASSERT_TRUE(queryUntil(
        [this] {
            std::lock_guard lock(controllerMutex);
            return controller.lotTotal(1, 8) > 500;
        },
        20000));
    stopTheFruit();
    endTheLotOnTheMachine();
    const NoteTotals secondLot = simulatorTotals();
    ASSERT_NE(secondLot.tot, simulatorTotals(false).tot) << "the running totals hold both lots";
    boxes.errors.clear();
    queryWithoutWaiting();
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    ASSERT_TRUE(ledger().failed());
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.front().contains(QStringLiteral("totali di partita")))
        << "the box says which counters F9 reads";

    traffic.clearWritten();
    typeLotNumber(QStringLiteral("B2"));
    press(Qt::Key_F9);
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    ASSERT_EQ(notes().size(), 2) << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(window->data().findNote(notes().back().num)->note.totals.tot, secondLot.tot);
    EXPECT_EQ(occurrences(traffic.written(1), "v1\r"), 1u);
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 0u);
    EXPECT_EQ(lotZeroings(), 2) << "each lot's counters zeroed once";
    EXPECT_FALSE(ledger().failed());
}

// F9 while Timer2 counts down the station's discharge is refused, and so is F8; one note.
TEST_F(LedgerRun, F9AndF8WhileTheEndOfLotIsPendingAreRefusedWithAReason) {
    startGrading();
    typeLotNumber(QStringLiteral("B1"));
    gradeSome();
    fastTimer2 = false;
    traffic.clearWritten();
    press(Qt::Key_F9);
    ASSERT_TRUE(window->timer2().isActive());
    boxes.answer = true;
    press(Qt::Key_F9);
    EXPECT_EQ(statusLine(),
              QStringLiteral("Fine partita in corso: attendere la bolla della partita"));
    press(Qt::Key_F8);
    EXPECT_TRUE(boxes.questions.isEmpty()) << "F8 asks nothing while a lot ends";
    window->findChild<QAction*>(QStringLiteral("Calibrazione"))->trigger();
    ASSERT_TRUE(settle());
    EXPECT_EQ(state().serviceMode, 0) << "no service window opens meanwhile";
    EXPECT_EQ(occurrences(traffic.written(3), "V\r"), 1u);

    fastTimer2 = true;
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    EXPECT_EQ(notes().size(), 1);
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 1u) << "zeroed once, after the one Yes";
    EXPECT_TRUE(log().contains("comando F9 rifiutato"));
}

// Closed after the note was stored and before the zeroing: the next start finds the machine
// still in state "5", zeroes the lot counters once and stores nothing again.
TEST_F(LedgerRun, ClosedBetweenTheStoreAndTheZeroingZeroesOnceAtTheNextStart) {
    startGrading();
    typeLotNumber(QStringLiteral("B1"));
    gradeSome();
    endTheLotOnTheMachine();
    closeWhenTheMachineEndReaches(LotEndStep::Printing);
    ASSERT_EQ(notes().size(), 1);
    ASSERT_EQ(lotZeroings(), 0);

    restart();
    ASSERT_TRUE(queryUntil([this] { return lotZeroings() == 1 && settled(); }, 20000));
    for (int query = 0; query < 5; ++query)
        queryNow();
    EXPECT_EQ(notes().size(), 1) << "the lot is not stored again";
    EXPECT_EQ(lotZeroings(), 1);
    EXPECT_EQ(ledger().step(), LotEndStep::Idle);
    EXPECT_TRUE(log().contains("stampata di nuovo dopo il riavvio")) << "a second print is said";
}

// Boxes up inside a flow keep the polling loop going: at the first start, the box about the
// missing previous run; later, the end of lot's zeroing question and its failure box.
TEST_F(LedgerRun, StatusQueriesAndScannedCodesGoOnWhileTheStartUpBoxIsUp) {
    bool queriedUnderTheBox = false;
    boxes.whileInformationIsUp = [&] {
        window->timer1().setInterval(TMain::kTickMs);
        window->timer1().start();
        queriedUnderTheBox =
            modalLoopUntil([&] { return occurrences(traffic.written(1), "A0\r") >= 3; }, 10s);
        window->timer1().stop();
    };
    start(threeLines());
    boxes.whileInformationIsUp = nullptr;
    ASSERT_EQ(boxes.informations, QStringList{"Bolla temporanea non presente!"});
    EXPECT_TRUE(queriedUnderTheBox);
}

TEST_F(LedgerRun, ZeroingQuestionAndFailureBoxLeaveTheLoopRunning) {
    startGrading();
    gradeSome();
    stopTheFruit();
    bool underTheQuestion = false;
    boxes.answer = true;
    boxes.whileQuestionIsUp = [&] {
        {
            std::lock_guard lock(scannerMutex);
            scanner.scan("8001234000011");
        }
        endTheLotOnTheMachine();
        typeLotNumber(QStringLiteral("B2")); // for the machine's lot, which follows
        underTheQuestion = modalLoopUntil(
            [&] {
                queryWithoutWaiting();
                return state().machineState.stateCode == "5" &&
                       barcodeList() == QStringLiteral("8001234000011");
            },
            10s);
    };
    typeLotNumber(QStringLiteral("B1"));
    press(Qt::Key_F9);
    ASSERT_TRUE(runUntil([this] { return !boxes.questions.isEmpty(); }));
    boxes.whileQuestionIsUp = nullptr;
    EXPECT_TRUE(underTheQuestion) << "state 5 and the scanned code reach the run";
    // The machine's own end of lot waited for the operator's and follows it.
    ASSERT_TRUE(queryUntil([this] { return settled() && notes().size() == 2; }, 20000))
        << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(notes().front().bolla, QStringLiteral("B1"));
    EXPECT_EQ(notes().back().bolla, QStringLiteral("B2"));

    bool underTheBox = false;
    boxes.whileErrorIsUp = [&] {
        underTheBox = modalLoopUntil(
            [&] {
                queryWithoutWaiting();
                return occurrences(traffic.written(1), "A0\r") +
                           occurrences(traffic.written(1), "A1\r") >=
                       2;
            },
            10s);
    };
    traffic.clearWritten();
    press(Qt::Key_F9); // no lot number: the store refuses the note
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    boxes.whileErrorIsUp = nullptr;
    EXPECT_TRUE(ledger().failed());
    EXPECT_TRUE(underTheBox);
}

} // namespace
