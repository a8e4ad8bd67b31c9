/*
 * Exercises TPrint_boll against an archive and a RecordingPrinter. Requests print when the
 * request's timer fires, and a later request replaces one still waiting. A missing note or program
 * goes to the information callback, while printer and PDF failures go to the error callback. Each
 * request can learn how it ended, and a request whose note read is waiting holds back the next.
 * The fixture stores program 05 and notes 1 to 4, and sets the printer to 2 copies so tests can
 * check that value is restored.
 */
#include "NotePdfArchive.h"
#include "PrintedPages.h"
#include "RegionalFormats.h"
#include "ReportArchive.h"
#include "printboll.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QPromise>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class NotePrinting : public ::testing::Test {
protected:
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        for (int num = 1; num <= 4; ++num)
            archive.store(ReportArchive::note(num));
        // Two copies is the value every print must put back after printing with its own count.
        printer.copies_ = 2;
    }

    // The request's timer fired (or never will).
    void waitForTimer() {
        // Returns once the request's timer is no longer active, or fails the check after 2 s.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !printing.timer()->isActive(); }, 2000));
    }

    ReportArchive archive;
    RecordingPrinter printer;
    QStringList informations;
    QStringList errors;
    TPrint_boll printing{archive.data,
                         printer,
                         {[this](const QString& text) { informations << text; },
                          [this](const QString& text) { errors << text; }}};
};

TEST_F(NotePrinting, RequestPrintsAfterTheTimerWithItsCopiesAndRestoresThePrinters) {
    // The note is asked with 3 copies; false means print, not preview.
    printing.requestNotePrint(3, 3, false);
    // Printing happens only when the timer fires, never inside the request call.
    EXPECT_TRUE(printer.printed.empty()) << "printed before the caller returned";
    waitForTimer();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed.front().document.name, "Bolla 3");
    EXPECT_EQ(printer.printed.front().copies, 3);
    EXPECT_EQ(printer.copies(), 2);
    EXPECT_EQ(informations, QStringList());
}

TEST_F(NotePrinting, SecondRequestBeforeTheTimerReplacesTheFirst) {
    printing.requestNotePrint(3, 1, false);
    // The second request arrives 40 ms later, while the first is still waiting on the timer.
    QTest::qWait(40);
    printing.requestNotePrint(4, 1, false);
    waitForTimer();
    // The extra wait makes sure the replaced request does not print late.
    QTest::qWait(250);
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed.front().document.name, "Bolla 4");
}

TEST_F(NotePrinting, MissingNoteOrProgramIsToldAndNothingPrinted) {
    // Note 7 refers to program "09", which is not stored, so it gives the program error; note 99
    // does not exist, so it gives the note error.
    archive.store(ReportArchive::note(7, 0, QStringLiteral("09")));
    const struct {
        int note;
        const char* message;
    } cases[] = {{99, "errore bolla in stampa"}, {7, "errore programma in stampa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        informations.clear();
        printing.requestNotePrint(c.note, 3, false);
        waitForTimer();
        EXPECT_EQ(informations, QStringList{c.message});
        EXPECT_TRUE(printer.printed.empty());
        EXPECT_EQ(printer.copies(), 2);
    }
    // The menu path says nothing.
    informations.clear();
    // Printing from the list reports neither missing case to the information callback.
    printing.printNoteFromList(99, false, false);
    printing.printNoteFromList(7, false, false);
    EXPECT_EQ(informations, QStringList());
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(NotePrinting, ProgramCodeStoredAsOneDigitFindsItsProgram) {
    // The code "5" finds the stored program "05".
    archive.store(ReportArchive::note(8, 0, QStringLiteral("5")));
    printing.requestNotePrint(8, 1, false);
    waitForTimer();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Mele golden"}));
}

TEST_F(NotePrinting, NoteWithLotTotalPrintsTheLotTotalReportOnTheTimer) {
    // A note stored with 800 as its second value prints the lot total report, in which 800 shows
    // as "800.00".
    archive.store(ReportArchive::note(9, 800));
    printing.requestNotePrint(9, 1, false);
    waitForTimer();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Totale Partita", "800.00"}));
}

TEST_F(NotePrinting, LotNoteNotStoredIsPrintedFromItselfNotFromTheLastStoredNote) {
    StoredNote lot = ReportArchive::note(0);
    lot.bolla = QStringLiteral("LOTTO");
    lot.totals.tot[0][0] = 7;
    printing.requestLotNotePrint(lot, 1, false);
    waitForTimer();
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_TRUE(onOneLine(page, {"Numero Bolla:", "LOTTO", "Numero Registrazione :"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Generale", "9"}));
    // The page itself says the note was not archived, and its number comes from the note that was
    // passed in.
    EXPECT_TRUE(page.contains(QStringLiteral("bolla non archiviata")));
}

TEST_F(NotePrinting, PreviewShowsThePageAndPrintsNothing) {
    printing.requestNotePrint(2, 1, true);
    waitForTimer();
    EXPECT_EQ(printer.previewed.size(), 1u);
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(NotePrinting, PrintedNoteIsAlsoKeptAsPdfInTheFolderOfDirpdf) {
    QTemporaryDir folder;
    printing.setPdfFolder([&folder] { return folder.path(); });
    printing.requestNotePrint(3, 1, false);
    waitForTimer();
    const QString file =
        QDir(folder.path())
            .filePath(QStringLiteral("bolla_3_%1.pdf").arg(fileDate(QDate(2026, 3, 2))));
    ASSERT_TRUE(QFileInfo::exists(file)) << QDir(folder.path()).entryList().join(' ').toStdString();
    EXPECT_TRUE(onOneLine(pdfText(file), {"Numero Registrazione :", "3"}));
    EXPECT_EQ(errors, QStringList());
}

TEST_F(NotePrinting, MissingPdfFolderIsReportedAndThePaperPrintStillHappens) {
    // The folder is written with backslashes, and the error quotes it with forward slashes.
    printing.setPdfFolder([] { return QStringLiteral("c:\\cartella\\che\\non\\esiste"); });
    printing.requestNotePrint(3, 1, false);
    waitForTimer();
    EXPECT_EQ(printer.printed.size(), 1u);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("/cartella/che/non/esiste")))
        << errors.front().toStdString();
}

TEST_F(NotePrinting, PrinterThatRefusesIsReported) {
    printer.failure = QStringLiteral("nessuna stampante installata");
    // printNoteFromList prints at once, with no timer to wait for, so the error is already there.
    printing.printNoteFromList(1, false, false);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(printer.failure));
}

TEST_F(NotePrinting, RunningTotalsOfAProgramNotInTheArchiveAreRefused) {
    // Program 12 is not in the archive, so the running totals are refused with the program error.
    printing.printRunTotals(12, false);
    EXPECT_EQ(informations, QStringList{"errore programma in stampa"});
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(NotePrinting, EveryRequestLearnsHowItEnded) {
    QStringList ended;
    const auto record = [&ended](const QString& who) {
        return [&ended, who](const PrintOutcome& outcome) {
            ended << who + QStringLiteral(": ") +
                         (outcome.printed() ? QStringLiteral("stampata") : outcome.notPrinted);
        };
    };
    printing.requestNotePrint(3, 1, false, record(QStringLiteral("3")));
    printing.requestNotePrint(4, 1, false, record(QStringLiteral("4")));
    printing.requestNotePrint(4, 1, false, record(QStringLiteral("4 again")));
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended.size() == 3; }, 2000));
    // The replaced request hears why it was replaced. The two requests for note 4 both hear
    // "stampata", though the printer prints only once.
    EXPECT_EQ(ended, QStringList({"3: non stampata: sostituita dalla richiesta della bolla 4",
                                  "4: stampata", "4 again: stampata"}));
    EXPECT_EQ(printer.printed.size(), 1u) << "the same note asked twice prints once";

    ended.clear();
    printing.requestNotePrint(99, 1, false, record(QStringLiteral("99")));
    ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended.size() == 1; }, 2000));
    EXPECT_EQ(ended, QStringList{"99: errore bolla in stampa"});
}

TEST_F(NotePrinting, FailedPrintKeepsItsPdfCopyAndItsCallerHearsBeforeAnyBox) {
    QTemporaryDir folder;
    const QString copy =
        QDir(folder.path())
            .filePath(QStringLiteral("bolla_3_%1.pdf").arg(fileDate(QDate(2026, 3, 2))));
    printer.failure = QStringLiteral("carta esaurita");
    std::optional<PrintOutcome> outcome;
    QStringList boxes;
    // This instance's error callback checks, when a box comes up, that the PDF copy is already
    // written and the caller has already heard.
    TPrint_boll watched(archive.data, printer,
                        {{}, [&](const QString& text) {
                             boxes << text;
                             EXPECT_TRUE(QFileInfo::exists(copy)) << "the box came first";
                             EXPECT_TRUE(outcome) << "the caller heard after the box";
                         }});
    watched.setPdfFolder([&folder] { return folder.path(); });
    watched.requestNotePrint(3, 1, false, [&outcome](const PrintOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.isEmpty(); }, 2000));
    EXPECT_EQ(outcome->notPrinted, printer.failure);
    EXPECT_TRUE(boxes.front().contains(printer.failure));

    // A copy that cannot be written is told, and its caller hears it too.
    outcome.reset();
    boxes.clear();
    printer.failure.clear();
    // With a folder that does not exist, the note still prints; the copy's problem is both the
    // single box and the outcome's pdfProblem.
    watched.setPdfFolder([] { return QStringLiteral("/cartella/che/non/esiste"); });
    watched.requestNotePrint(3, 1, false, [&outcome](const PrintOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return !boxes.isEmpty(); }, 2000));
    EXPECT_TRUE(outcome->printed());
    EXPECT_FALSE(outcome->pdfProblem.isEmpty());
    EXPECT_EQ(boxes, QStringList{outcome->pdfProblem});
}

// A note reader the test holds, as the print server's while the archive is locked.
class HeldReader {
public:
    // The gate starts at once, so each read waits on opened_ until open() finishes the promise.
    explicit HeldReader(TDataModule1& data)
        : data_(data) {
        gate_.start();
    }

    // Records which number was asked before waiting, so a test can see a read begin while it is
    // still held.
    QCoro::Task<NoteToPrint> read(int num) {
        asked << num;
        co_await opened_;
        co_return readNoteToPrint(data_, num);
    }
    void open() { gate_.finish(); }

    QList<int> asked;

private:
    TDataModule1& data_;
    QPromise<void> gate_;
    // Must follow gate_, because it is initialized from gate_'s future.
    QFuture<void> opened_ = gate_.future();
};

TEST_F(NotePrinting, OneRequestIsCarriedOutAtATimeAndTheNextFollows) {
    HeldReader reader(archive.data);
    printing.setNoteReader([&reader](int num) { return reader.read(num); });
    printing.requestNotePrint(3, 1, false);
    ASSERT_TRUE(QTest::qWaitFor([&reader] { return !reader.asked.isEmpty(); }, 2000));
    // The second request arrives while the first read is held, and must wait until that read
    // finishes.
    printing.requestNotePrint(4, 1, false);
    waitForTimer();
    EXPECT_EQ(reader.asked, QList<int>{3}) << "a second read began while the first waits";
    EXPECT_TRUE(printer.printed.empty());

    // Releasing the read lets note 3 print, and then note 4, in the order they were asked.
    reader.open();
    ASSERT_TRUE(QTest::qWaitFor([this] { return printer.printed.size() == 2; }, 2000));
    EXPECT_EQ(printer.printed[0].document.name, "Bolla 3");
    EXPECT_EQ(printer.printed[1].document.name, "Bolla 4");
}

} // namespace
