#include "NotePdfArchive.h"
#include "PrintedPages.h"
#include "RegionalFormats.h"
#include "ReportArchive.h"
#include "printboll.h"

#include <QDir>
#include <QFileInfo>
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
        printer.copies_ = 2;
    }

    // The request's timer fired (or never will).
    void waitForTimer() {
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
    printing.requestNotePrint(3, 3, false);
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
    QTest::qWait(40);
    printing.requestNotePrint(4, 1, false);
    waitForTimer();
    QTest::qWait(250);
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed.front().document.name, "Bolla 4");
}

TEST_F(NotePrinting, MissingNoteOrProgramIsToldAndNothingPrinted) {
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
    printing.printNoteFromList(99, false, false);
    printing.printNoteFromList(7, false, false);
    EXPECT_EQ(informations, QStringList());
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(NotePrinting, ProgramCodeStoredAsOneDigitFindsItsProgram) {
    archive.store(ReportArchive::note(8, 0, QStringLiteral("5")));
    printing.requestNotePrint(8, 1, false);
    waitForTimer();
    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(printer.printed.front().text(), {"Mele golden"}));
}

TEST_F(NotePrinting, NoteWithLotTotalPrintsTheLotTotalReportOnTheTimer) {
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
    printing.printNoteFromList(1, false, false);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(printer.failure));
}

TEST_F(NotePrinting, RunningTotalsOfAProgramNotInTheArchiveAreRefused) {
    printing.printRunTotals(12, false);
    EXPECT_EQ(informations, QStringList{"errore programma in stampa"});
    EXPECT_TRUE(printer.printed.empty());
}

} // namespace
