// Ways an operator, a device or the PC could make a lot lose its note, get a second one, or be
// zeroed without it: a failed discharge, two ends of lot of different counters, a code scanned
// meanwhile, a restart at the wrong moment on an archive or settings that changed.
#include "LedgerFixture.h"

#include <QDir>

namespace {

using namespace std::chrono_literals;

class LedgerRecovery : public LedgerRun {
protected:
    int runningZeroings() {
        std::lock_guard lock(controllerMutex);
        return controller.zeroings('V');
    }
    long long lotCounter(int line, int calibre) {
        std::lock_guard lock(controllerMutex);
        return controller.lotTotal(line, calibre);
    }
    int stationDischarges() { return int(occurrences(traffic.written(3), "V\r")); }

    // The program closed and started again on settings rewritten meanwhile.
    void restartWith(const QString& settingsLines) {
        window->close();
        ASSERT_TRUE(runUntil([this] { return window->flows().running() == 0; }));
        window.reset();
        QFile file(QDir::current().filePath(QStringLiteral("settings.reg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[HKEY_CURRENT_USER\\Quarvel\\orv]\n" + settingsLines.toUtf8());
        file.close();
        open({});
    }
};

// The machine ends its lot (fine_part_auto 1) but the reject station does not answer its "V".
// The status bar says the end of lot was not done and the operator presses F9, as told: F9 must
// end that lot on its own counters. It ends the running totals instead and the machine's lot
// counters are never zeroed, so the machine's next lot note carries this lot a second time.
TEST_F(LedgerRecovery, MachineEndWhoseDischargeFailedIsEndedOnTheLotCountersByF9) {
    startGrading();
    typeLotNumber(QStringLiteral("L1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    {
        std::lock_guard lock(rejectMutex);
        reject.answers.erase('V');
    }
    queryWithoutWaiting();
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    ASSERT_TRUE(log().contains("Centralina scarti: fine partita non eseguita"));
    {
        std::lock_guard lock(rejectMutex);
        reject.answers['V'] = "---";
    }
    boxes.answer = true;
    press(Qt::Key_F9);
    ASSERT_TRUE(finishes()) << boxes.errors.join(u'|').toStdString();

    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(lotZeroings(), 1) << "the machine's lot counters zeroed once its note is stored";
    EXPECT_EQ(lotCounter(1, 8), 0) << "the ended lot is still in the lot counters";
}

// F9 (fine_part_auto 1) fails for want of a lot number; while it waits for F9 the machine ends
// its own lot. The manual: the machine's end waits for the operator's one. It is dropped: after
// the F9 retry stores the running totals, the lot counters get no note and are never zeroed.
TEST_F(LedgerRecovery, MachineEndDuringAFailedRunningEndFollowsTheRetry) {
    startGrading();
    gradeSome();
    boxes.answer = true;
    press(Qt::Key_F9);
    ASSERT_TRUE(finishes());
    ASSERT_TRUE(ledger().failed()) << "no lot number: the store refuses the note";
    stopTheFruit();
    endTheLotOnTheMachine();
    for (int query = 0; query < 3; ++query)
        queryNow();

    typeLotNumber(QStringLiteral("R1"));
    press(Qt::Key_F9);
    ASSERT_TRUE(finishes());
    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    typeLotNumber(QStringLiteral("M1")); // for the machine's lot
    for (int query = 0; query < 5; ++query)
        queryNow();
    ASSERT_TRUE(finishes());
    EXPECT_EQ(notes().size(), 2) << "the machine's lot has no note";
    EXPECT_EQ(lotZeroings(), 1) << "the machine's lot counters were never zeroed";
}

// No code in the list when the lot ends; the code of the next lot is scanned while the end of
// lot reads its totals. The note rightly carries no code, but the next lot's code is thrown away
// with it (takeFirstBarcode takes whatever heads the list by then).
TEST_F(LedgerRecovery, CodeScannedDuringTheEndOfLotStaysForTheNextLot) {
    startGrading();
    typeLotNumber(QStringLiteral("L1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    ASSERT_TRUE(barcodeList().isEmpty());
    holdController("v21");
    queryWithoutWaiting();
    ASSERT_TRUE(runUntil([this] { return holding(); }));
    {
        std::lock_guard lock(scannerMutex);
        scanner.scan("8001234000028");
    }
    ASSERT_TRUE(runUntil(
        [this] {
            window->onTick();
            return !barcodeList().isEmpty();
        },
        10000));
    release();
    ASSERT_TRUE(runUntil([this] { return settled(); }));
    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(window->data().findNote(notes().front().num)->note.codicebarre, QString());
    EXPECT_EQ(barcodeList(), QStringLiteral("8001234000028")) << "the next lot's code is lost";
}

// Orv was killed after the lot counters' zeroing reached the controller and before the archive
// heard of it (record at "azzeramento", note 1 stored). When it starts again the machine is back
// in state "4" and has graded more than lot 1 in every calibre: the restart zeroes the new lot,
// which has no note. (In lot counters the state alone tells: a lot not yet zeroed stays in "5".)
TEST_F(LedgerRecovery, RestartAfterTheZeroingReachedTheControllerLeavesTheNextLotAlone) {
    startGrading();
    gradeSome();
    const NoteTotals now = simulatorTotals();
    StoredNote first;
    first.num = 1;
    first.data = QDateTime::currentDateTime();
    first.programma = QStringLiteral("01");
    first.bolla = QStringLiteral("L1");
    for (std::size_t q = 0; q < now.tot.size(); ++q)
        for (std::size_t c = 0; c < now.tot[q].size(); ++c)
            first.totals.tot[q][c] = now.tot[q][c] / 2;
    ASSERT_TRUE(window->data().storeNote(first));
    ASSERT_TRUE(window->data().writeLotEnd({LotEndStep::Zeroing, true, 1, {}}));
    ASSERT_EQ(lotZeroings(), 0);

    restart();
    ASSERT_TRUE(finishes());
    for (int query = 0; query < 3; ++query)
        queryNow();
    EXPECT_EQ(ledger().step(), LotEndStep::Idle);
    EXPECT_EQ(lotZeroings(), 0) << "the next lot was zeroed without a note";
}

// A record left at "stampa bolla" names note 42, which the archive does not hold (deleted, or
// an archive put back from a copy). The machine's lot is in state "5". The restart "reprints"
// nothing and zeroes the lot counters: a lot zeroed without any note.
TEST_F(LedgerRecovery, RecordNamingAMissingNoteNeverZeroesTheLotWithoutANote) {
    startGrading();
    typeLotNumber(QStringLiteral("L1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    ASSERT_TRUE(window->data().writeLotEnd({LotEndStep::Printing, true, 42, {}}));
    restart();
    typeLotNumber(QStringLiteral("L1"));
    ASSERT_TRUE(finishes());
    for (int query = 0; query < 3; ++query)
        queryNow();
    ASSERT_TRUE(finishes());
    EXPECT_FALSE(lotZeroings() > 0 && notes().isEmpty())
        << "lot counters zeroed, no note stored; log: " << log().toStdString();
}

// Closed between the store and the zeroing (as LotLedgerTest's restart case), but the line-to-
// quality mapping was changed before the next start. The restart compares the counters read on
// the new mapping with the stored note, decides they were zeroed already, and leaves the ended
// lot in the lot counters (machine still in "5"): the next machine note counts it again.
TEST_F(LedgerRecovery, MappingChangedAcrossARestartStillZeroesTheStoredLot) {
    startGrading();
    typeLotNumber(QStringLiteral("B1"));
    gradeSome();
    stopTheFruit();
    endTheLotOnTheMachine();
    closeWhenTheMachineEndReaches(LotEndStep::Printing);
    ASSERT_EQ(notes().size(), 1);
    ASSERT_EQ(lotZeroings(), 0);

    restartWith(QStringLiteral("\"numlinee\"=dword:00000003\n\"qualitaL1\"=dword:00000002\n"
                               "\"qualitaL2\"=dword:00000001\n\"qualitaL3\"=dword:00000002\n"));
    ASSERT_TRUE(finishes());
    for (int query = 0; query < 3; ++query)
        queryNow();
    EXPECT_EQ(notes().size(), 1);
    EXPECT_EQ(lotZeroings(), 1) << "the stored lot was never zeroed; log: " << log().toStdString();
}

// The window closes while the zeroing question of a running-totals end of lot is up (the
// operator had already answered Yes). No box may say the controller is off: it is on.
TEST_F(LedgerRecovery, ClosedUnderTheZeroingQuestionSaysNothingFalse) {
    startGrading();
    typeLotNumber(QStringLiteral("R1"));
    gradeSome();
    stopTheFruit();
    boxes.answer = true;
    boxes.whileQuestionIsUp = [this] { window->close(); };
    press(Qt::Key_F9);
    ASSERT_TRUE(
        runUntil([this] { return window->closing() && window->flows().running() == 0; }, 60000));
    boxes.whileQuestionIsUp = nullptr;
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(u'|').toStdString();

    restart();
    ASSERT_TRUE(finishes());
    EXPECT_EQ(notes().size(), 1);
    EXPECT_EQ(runningZeroings(), 1);
}

// Closed while a running-totals end of lot reads (F9, fine_part_auto 1): the restart goes on and
// its note must carry the station's reject weight (Q5), not the 0 of a fresh start.
TEST_F(LedgerRecovery, RestartDuringARunningEndKeepsTheRejectWeight) {
    startGrading();
    typeLotNumber(QStringLiteral("R1"));
    gradeSome();
    stopTheFruit();
    boxes.answer = true;
    onStep = [this](LotEndStep step) {
        if (step == LotEndStep::Reading)
            window->close();
    };
    press(Qt::Key_F9);
    ASSERT_TRUE(runUntil([this] { return window->closing() && window->flows().running() == 0; }));
    onStep = nullptr;
    restart();
    ASSERT_TRUE(finishes());
    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    EXPECT_EQ(window->data().findNote(notes().front().num)->note.totals.totq5, 12340);
    EXPECT_EQ(runningZeroings(), 1);
}

// F9 pressed twice at once with fine_part_auto 0 (the lot counters) and with 1: one end of lot.
class F9Twice : public LedgerRecovery, public ::testing::WithParamInterface<int> {};

TEST_P(F9Twice, EndsTheLotOnce) {
    startGrading(
        threeLines(QStringLiteral("\"fine_part_auto\"=dword:0000000%1\n").arg(GetParam())));
    typeLotNumber(QStringLiteral("L1"));
    gradeSome();
    stopTheFruit();
    boxes.answer = true;
    traffic.clearWritten();
    pressOnly(Qt::Key_F9);
    pressOnly(Qt::Key_F9);
    window->onTick();
    pressOnly(Qt::Key_F9);
    ASSERT_TRUE(finishes());
    EXPECT_EQ(stationDischarges(), 1);
    EXPECT_EQ(notes().size(), 1);
    EXPECT_EQ(lotZeroings() + runningZeroings(), 1);
}

INSTANTIATE_TEST_SUITE_P(AutomaticEnd, F9Twice, ::testing::Values(0, 1));

} // namespace
