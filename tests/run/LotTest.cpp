/*
 * Runs whole lots from grading to delivery note through the LotRun fixture: a lot ended by the
 * controller, lots ended with F9, a zeroing with F8, an end under program 0, a store refused by a
 * read-only archive, and a lot with archiving and the reject station turned off. Each test grades
 * some fruit and triggers the end of lot. It then uses fireTimer2 so that the end-of-lot flow runs
 * at once. Finally it checks the stored notes, the recorded prints, and what was written to the
 * controller (traffic.written(1)) and to the reject station (traffic.written(3)). Lowercase "v1"
 * is counted where the lot counters are zeroed, and uppercase "V1" where the running totals are.
 */
#include "LotRunFixture.h"
#include "ModalWindow.h"
#include "kl2dat.h"

#include <QPushButton>

namespace {

TEST_F(LotRun, MachineEndedLotBecomesOneStoredNoteAndTheLotCountersAreZeroed) {
    startGrading();
    // The lot data typed with F3 and two lots' barcodes scanned.
    whenShown<TModDati>(window.get(), [](TModDati& form) {
        form.findChild<QLineEdit*>(QStringLiteral("Numero"))->setText(QStringLiteral("B77"));
        form.findChild<QLineEdit*>(QStringLiteral("Codice"))->setText(QStringLiteral("12"));
        form.findChild<QLineEdit*>(QStringLiteral("Note"))->setText(QStringLiteral("golden"));
        form.findChild<QLineEdit*>(QStringLiteral("totPartita"))->setText(QStringLiteral("850"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
    });
    press(Qt::Key_F3);
    {
        std::lock_guard lock(scannerMutex);
        scanner.scan("8001234000011");
        scanner.scan("8001234000028");
    }
    // Two scanned codes give one newline in the list; waiting for it ensures both codes reached
    // the run before the lot ends, so the first can go to this note and the second stays.
    ASSERT_TRUE(tickUntil([this] { return barcodeList().count(QLatin1Char('\n')) == 1; }));
    gradeSome();

    {
        std::lock_guard lock(controllerMutex);
        // Every use of the simulated controller takes controllerMutex, as here.
        controller.endLot();
    }
    // Cleared so that the counts below cover only this end of lot.
    traffic.clearWritten();
    // Ten status answers in state "5": one end of lot, after the reject station's "V".
    for (int query = 0; query < 10; ++query)
        queryNow();
    EXPECT_EQ(occurrences(traffic.written(3), "V\r"), 1u);
    EXPECT_TRUE(state().state5Seen);
    // Taken before Timer2 fires, because the lot counters are zeroed with "v1" once the note is
    // stored, and a later reading would no longer match.
    const NoteTotals lotTotals = simulatorTotals(); // held while the machine is in state "5"
    fireTimer2();
    for (int query = 0; query < 10; ++query)
        queryNow();

    const QVector<NoteEntry> stored = notes();
    ASSERT_EQ(stored.size(), 1);
    const std::optional<NoteView> note = window->data().findNote(stored.front().num);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.num, 1);
    EXPECT_EQ(note->note.totals.tot, lotTotals.tot);
    EXPECT_GT(note->fields.totale[1], 0) << "lines 2 and 3 both add onto Q2";
    EXPECT_EQ(note->note.totals.totq5, 12340) << "the reject weight in grams";
    EXPECT_EQ(note->note.totals.totpartita, 850);
    EXPECT_EQ(note->note.programma, QStringLiteral("01"));
    EXPECT_EQ(note->note.bolla, QStringLiteral("B77"));
    EXPECT_EQ(note->note.produttore, QStringLiteral("12"));
    EXPECT_EQ(note->note.note, QStringLiteral("golden"));
    EXPECT_EQ(note->note.codicebarre, QStringLiteral("8001234000011"));
    EXPECT_EQ(barcodeList(), QStringLiteral("8001234000028")) << "the next lot's code stays";

    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed.front().stored);
    EXPECT_EQ(printed.front().note.num, 1);
    const std::string sent = traffic.written(1);
    EXPECT_EQ(occurrences(sent, "v1\r"), 1u) << "the lot counters, zeroed without asking";
    EXPECT_EQ(occurrences(sent, "V1\r"), 0u);
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 1u);
    EXPECT_TRUE(boxes.questions.empty());
    // A stored note clears the lot number and resets the lot weight to "0", ready for the next
    // lot.
    EXPECT_EQ(mainField("numBolla"), QString());
    EXPECT_EQ(mainField("totPartita"), QStringLiteral("0"));
    EXPECT_FALSE(state().endLotFromLotTotals);
    EXPECT_TRUE(boxes.errors.empty()) << boxes.errors.join(u'|').toStdString();
}

// F9 with fine_part_auto 1 reads the running totals and asks before zeroing them; the note
// takes one more than the highest number stored, whatever the count of notes.
TEST_F(LotRun, F9StoresTheRunningTotalsAndZeroesThemOnlyAfterYes) {
    startGrading();
    // A single note numbered 7 makes the count 1, so an F9 note numbered 8 shows numbering from
    // the highest number (7 + 1), not from the count (1 + 1 = 2).
    ASSERT_TRUE(window->data().storeNote([] {
        StoredNote old;
        old.num = 7;
        old.data = QDateTime::currentDateTime();
        old.programma = QStringLiteral("01");
        old.bolla = QStringLiteral("B7");
        return old;
    }()));
    gradeSome();

    boxes.answer = false;
    traffic.clearWritten();
    typeLotNumber(QStringLiteral("B8"));
    press(Qt::Key_F9);
    fireTimer2();
    ASSERT_EQ(boxes.questions, QStringList{"I totali verranno azzerati, vuoi continuare ?"});
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 0u);
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 0u);
    ASSERT_EQ(notes().size(), 2);
    EXPECT_EQ(notes().back().num, 8);
    // Compared against the reading printed with the note, because the running totals stay unzeroed
    // and keep growing after No.
    EXPECT_EQ(window->data().findNote(8)->note.totals.tot, printed.back().totals.tot);

    boxes.answer = true;
    // The written log is not cleared, so each count of one below also proves that the first F9,
    // answered No, sent neither "V1" nor "Z".
    typeLotNumber(QStringLiteral("B9"));
    press(Qt::Key_F9);
    fireTimer2();
    EXPECT_EQ(notes().back().num, 9);
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 1u);
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 1u);
}

TEST_F(LotRun, F8AnsweredNoSendsNothingAndYesZeroesBothDevices) {
    startGrading();
    traffic.clearWritten();
    boxes.answer = false;
    // This first attempt goes through the menu and is answered No.
    choose("MenuLavorazione", "Azzeramento");
    ASSERT_TRUE(settle());
    // Nothing reaches the reject station, and no "V" of any kind reaches the controller.
    EXPECT_EQ(traffic.written(3), "");
    EXPECT_EQ(occurrences(traffic.written(1), "V"), 0u);
    EXPECT_EQ(boxes.beeps, 1) << "the zeroing beeps before it asks";

    boxes.answer = true;
    press(Qt::Key_F8);
    // One question from each attempt: the menu one answered No and the F8 key answered Yes.
    EXPECT_EQ(boxes.questions.size(), 2);
    EXPECT_EQ(boxes.beeps, 3) << "and the key let go of beeps too";
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 1u);
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 1u);
    EXPECT_TRUE(queryUntil([this] {
        std::lock_guard lock(controllerMutex);
        return controller.runningTotal(1, 8) < 2000;
    })) << "the running totals start again";
}

// Program 0: the totals are read, nothing is stored or zeroed, and the next end of lot does not
// inherit the lot-totals flavour.
TEST_F(LotRun, ProgramZeroAtTheEndStoresNothingAndZeroesNothing) {
    start(threeLines());
    ASSERT_TRUE(queryUntil([this] { return state().connected; }));
    // Program 0 is forced together with an end-of-lot request; the next tick turns the request
    // into an end of lot from the lot totals.
    state().currentProgram = 0;
    state().endLotRequest = true;
    traffic.clearWritten();
    tick();
    ASSERT_TRUE(state().endLotFromLotTotals);
    fireTimer2();
    EXPECT_TRUE(notes().isEmpty());
    EXPECT_EQ(occurrences(traffic.written(1), "v20\r"), 1u) << "the lot totals are read";
    EXPECT_EQ(occurrences(traffic.written(1), "v1\r"), 0u);
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 0u);
    EXPECT_FALSE(state().endLotFromLotTotals);
}

// Storing fails while the archive is read-only: the operator is told why, nothing is zeroed,
// the lot data and the barcode stay, and F9 stores the lot once the archive is writable again,
// from the same counters the machine's end of lot was to read.
TEST_F(LotRun, LotWhoseNoteCannotBeStoredIsKeptUntilF9StoresIt) {
    startGrading();
    typeLotNumber(QStringLiteral("B9"));
    window->findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"))
        ->setPlainText(QStringLiteral("8001234000011"));
    gradeSome();
    // Reopening the archive read-only lets the totals be read but makes the store of the note
    // fail.
    window->data().close();
    ASSERT_TRUE(window->data().openUserDatabase(TDataModule1::Access::ReadOnly));
    {
        std::lock_guard lock(controllerMutex);
        controller.endLot();
    }
    traffic.clearWritten();
    // With the controller in state "5", Timer2 starts from the status queries, so waiting for it
    // takes the place of the ten fixed queries of the first test.
    ASSERT_TRUE(queryUntil([this] { return window->timer2().isActive(); }));
    fireTimer2();

    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.front().startsWith("Fine partita: la bolla non è stata salvata."))
        << boxes.errors.front().toStdString();
    // More than one newline shows that the box carries lines beyond its opening sentence.
    EXPECT_GT(boxes.errors.front().count(QLatin1Char('\n')), 1) << "the cause is named";
    EXPECT_EQ(occurrences(traffic.written(1), "v1\r"), 0u);
    EXPECT_EQ(occurrences(traffic.written(3), "Z\r"), 0u);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(mainField("numBolla"), QStringLiteral("B9"));
    EXPECT_EQ(barcodeList(), QStringLiteral("8001234000011"));
    EXPECT_GT(state().gradeTotals[grade::kGrandTotal], 0) << "the totals stay on screen";

    window->data().close();
    ASSERT_TRUE(window->data().openUserDatabase());
    // The machine is still in state "5" and nothing was zeroed, so these lot counters are exactly
    // what F9 must store.
    const NoteTotals lotTotals = simulatorTotals(); // held in state "5"
    press(Qt::Key_F9);
    fireTimer2();
    ASSERT_EQ(notes().size(), 1) << boxes.errors.join(u'|').toStdString();
    const std::optional<NoteView> note = window->data().findNote(1);
    EXPECT_EQ(note->note.bolla, QStringLiteral("B9"));
    EXPECT_EQ(note->note.codicebarre, QStringLiteral("8001234000011"));
    EXPECT_EQ(note->note.totals.tot, lotTotals.tot) << "F9 reads the lot's counters again";
    EXPECT_EQ(occurrences(traffic.written(1), "v1\r"), 1u) << "and zeroes those, without asking";
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 0u);
    // No question is asked, because zeroing the lot counters with "v1" needs none, unlike "V1".
    EXPECT_TRUE(boxes.questions.empty());
}

// archiviazione 0, stampa 1: this lot's note is printed from itself; with no reject station the
// end of lot and the zeroing go on without it.
TEST_F(LotRun, UnarchivedLotIsPrintedFromItsOwnNoteWithoutARejectStation) {
    startGrading(threeLines(QStringLiteral("\"archiviazione\"=dword:00000000\n"
                                           "\"porta_scarti\"=dword:00000000\n")));
    // With no reject station, no "V" or "Z" can go out, so the end of lot must go on without
    // waiting for a discharge.
    ASSERT_EQ(window->rejectStation(), nullptr);
    gradeSome();
    boxes.answer = true;
    traffic.clearWritten();
    press(Qt::Key_F9);
    fireTimer2();
    EXPECT_TRUE(notes().isEmpty());
    ASSERT_EQ(printed.size(), 1u);
    // Not stored: the printed note was built in memory only, which is why notes() stays empty.
    EXPECT_FALSE(printed.front().stored);
    EXPECT_EQ(printed.front().note.totals.tot, printed.front().totals.tot);
    EXPECT_GT(printed.front().note.totals.tot[1][7], 0);
    EXPECT_EQ(occurrences(traffic.written(1), "V1\r"), 1u);
    EXPECT_TRUE(boxes.errors.empty()) << boxes.errors.join(u'|').toStdString();
}

} // namespace
