/*
 * Checks the Italian pages of the note, running-total, program and installation reports printed to
 * a `RecordingPrinter`, reading each back as text. The stored program gives calibre c of quality q
 * the name C<c>Q<q> and the thresholds q*100+c and q*100+c+1, so expected ranges such as 101-102
 * follow from that. Further tests cover the menu paths that ask the printer to be chosen, and show
 * that the installation page prints the dialog's shown values.
 */
#include "MachineSettings.h"
#include "PrintedPages.h"
#include "ProgramStore.h"
#include "ReportArchive.h"
#include "ShownInstallation.h"
#include "printboll.h"
#include "printinstall.h"
#include "printprog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NotePages : public ::testing::Test {
protected:
    // Only the program is stored here: each test stores note 15 with its own lot total.
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
    }

    // The page "Bolle" > "Stampa" prints for note 15, "Partita" ticked.
    QString listedNotePage(int lotTotal) {
        archive.store(ReportArchive::note(15, lotTotal));
        printing.printNoteFromList(15, true, false);
        EXPECT_EQ(printer.printed.size(), 1u);
        // When nothing was printed it returns an empty page instead of calling `front()` on an
        // empty vector.
        return printer.printed.empty() ? QString() : printer.printed.front().text();
    }

    ReportArchive archive;
    RecordingPrinter printer;
    // Declared after `archive` and `printer`, so both are built before it.
    TPrint_boll printing{archive.data, printer, {}};
};

// A lot total of 0 gives grams and no lot line, although "Partita" is ticked.
TEST_F(NotePages, NoteWithoutLotTotalPrintsGramsWhateverPartitaSays) {
    printing.setPrintedBy(QStringLiteral("Orv 9.9"));
    const QString page = listedNotePage(0);
    EXPECT_TRUE(onOneLine(page, {"STAMPA BOLLA"}));
    EXPECT_TRUE(onOneLine(page, {"Numero Bolla:", "N15", "Numero Registrazione :", "15"}));
    EXPECT_TRUE(onOneLine(page, {"Codice Programma :", "05"}));
    EXPECT_TRUE(onOneLine(page, {"Mele golden"}));
    EXPECT_TRUE(onOneLine(page, {"QUALITA 1", "QUALITA 2"}));
    EXPECT_TRUE(onOneLine(page, {"calibro", "peso", "Totali", "Perc.", "calibro", "peso"}));
    // 1 g out of 3 is 33.33 %. Quality 2 holds nothing, so it shows 0 and 0.00.
    EXPECT_TRUE(onOneLine(page, {"C1Q1", "101-102", "1", "33.33", "C1Q2", "201-202", "0", "0.00"}));
    EXPECT_TRUE(onOneLine(page, {"C15Q3", "315-316", "0", "0.00", "C15Q4", "415-416"}));
    // The quality shares in their mask "###.##": 100.00 is 100, and 0 is written as nothing.
    EXPECT_TRUE(onOneLine(page, {"Totale Q1", "3", "100"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Q5", "0"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Generale", "3"}));
    // The `setPrintedBy` text goes into the footer, followed by the registration number.
    EXPECT_TRUE(onOneLine(page, {"Stampata da Orv 9.9 - Numero Registrazione 15"}));
    EXPECT_FALSE(page.contains(QStringLiteral("Kg")));
    EXPECT_FALSE(page.contains(QStringLiteral("Totale Partita")));
}

TEST_F(NotePages, NoteWithLotTotalAndPartitaPrintsTheLotScaledInKilograms) {
    // A lot total of 1500 with "Partita" ticked switches every weight to kilograms.
    const QString page = listedNotePage(1500);
    // 1500 kg times the rounded share 33.33 %.
    EXPECT_TRUE(onOneLine(page, {"C1Q1", "101-102", "499.95 Kg", "33.33"}));
    EXPECT_TRUE(onOneLine(page, {"C4Q1", "104-105", "0.00 Kg", "0.00"}));
    // The quality total is 1500.00, not the sum of three rounded 499.95 values (1499.85).
    EXPECT_TRUE(onOneLine(page, {"Totale Q1", "1500.00 Kg", "100"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Q5", "0.00 Kg"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Generale", "1500.00", "Totale Partita", "1500.00"}));
}

// The total is 2469 + 17000 + 531 = 20000, so the shares are 12.345 % printed as 12.35, 85.00 %,
// and 2.655 % printed as 2.66. The grams print as stored.
TEST_F(NotePages, RunningTotalsPrintTheSnapshotUnrounded) {
    NoteTotals totals;
    totals.tot[0][0] = 2469; // 12.345 % of 20000
    totals.tot[1][14] = 17000;
    totals.totq5 = 531;
    ASSERT_TRUE(archive.data.writeTotalsSnapshot(totals));
    // Program 5 is shown below as code "05".
    printing.printRunTotals(5, false);
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_TRUE(onOneLine(page, {"Totali Temporanei"}));
    EXPECT_TRUE(onOneLine(page, {"Codice Programma :", "05"}));
    EXPECT_TRUE(onOneLine(page, {"C1Q1", "101-102", "2469", "12.35"}));
    EXPECT_TRUE(onOneLine(page, {"C15Q2", "215-216", "17000", "85.00"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Q1", "2469", "12.35"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Q5", "531", "2.66"}));
    EXPECT_TRUE(onOneLine(page, {"Totale Generale", "20000"}));
    // A running-total page has no note number.
    EXPECT_FALSE(page.contains(QStringLiteral("Numero Bolla")));
}

TEST(ProgramPage, ProgramFivePrintsItsSixtyNamesAndRanges) {
    ReportArchive archive;
    archive.storeProgram(QStringLiteral("05"), QStringLiteral("Pere abate"));
    const std::optional<ProgramRecord> program = findProgram(archive.data, QStringLiteral("05"));
    ASSERT_TRUE(program);
    RecordingPrinter printer;
    ASSERT_EQ(TPrint_Prog(printer).print(*program, false), QString());
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_TRUE(onOneLine(page, {"Programma :", "05", "Data :"}));
    EXPECT_TRUE(onOneLine(page, {"Descrizione:", "Pere abate"}));
    EXPECT_TRUE(onOneLine(page, {"Qualita 1", "Qualita 2"}));
    EXPECT_TRUE(onOneLine(page, {"calibro", "Pesi", "calibro", "Pesi"}));
    // Four qualities of 15 calibres give 60 names, each with its range from low to low+1.
    for (int q = 1; q <= 4; ++q) {
        for (int c = 1; c <= 15; ++c) {
            const int low = q * 100 + c;
            EXPECT_TRUE(onOneLine(page, {QStringLiteral("C%1Q%2").arg(c).arg(q),
                                         QStringLiteral("%1-%2").arg(low).arg(low + 1)}));
        }
    }
}

TEST(ProgramPage, MenuPrintsOnlyAProgramTheArchiveHoldsAndOnlyWhenThePrinterIsChosen) {
    ReportArchive archive;
    archive.storeProgram(QStringLiteral("05"), QStringLiteral("Pere abate"));
    RecordingPrinter printer;
    TPrint_Prog report(printer);

    // An unknown code returns an empty text without asking the printer to be chosen.
    EXPECT_EQ(report.printListed(archive.data, QStringLiteral("07"), false, nullptr), QString());
    EXPECT_EQ(printer.choices, 0) << "no print dialog for a program that is not there";
    printer.chooseAnswer = false;
    // A refused printer choice prints nothing.
    report.printListed(archive.data, QStringLiteral("05"), false, nullptr);
    EXPECT_EQ(printer.choices, 1);
    EXPECT_TRUE(printer.printed.empty());
    printer.chooseAnswer = true;
    // With the preview flag set, the report goes to preview under the name "Programma 05".
    report.printListed(archive.data, QStringLiteral("05"), true, nullptr);
    EXPECT_EQ(printer.previewed.size(), 1u);
    EXPECT_EQ(printer.previewed.front().document.name, "Programma 05");
}

TEST(InstallationPage, ShowsTheDialogsTextsAndZeroForTheEndOfSample) {
    MachineSettings settings;
    settings.distanza_fc = 12;
    settings.point_gest = 7;
    settings.kpeso[2] = 987;
    settings.qualitaL[3] = 4;
    settings.porta_scarti = 0;
    RecordingPrinter printer;
    ASSERT_EQ(Tprint_Install(printer).print(shownInstallation(settings)), QString());
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_TRUE(onOneLine(page, {"STAMPA INSTALLAZIONE"}));
    // Both end-of-sample fields show 0 even though `distanza_fc` is 12.
    EXPECT_TRUE(onOneLine(page, {"Distanza FC =", "0"}));
    EXPECT_TRUE(onOneLine(page, {"Durata FC =", "0"}));
    EXPECT_TRUE(onOneLine(page, {"Numero Linee =", "2"}));
    EXPECT_TRUE(onOneLine(page, {"Numero Tazze =", "100"}));
    EXPECT_TRUE(onOneLine(page, {"Tipo Tara =", "TARA/LINEA"}));
    EXPECT_TRUE(onOneLine(page, {"Direzione encoder =", "sinistra"}));
    // `kpeso[2]` shows as L3, one past its index.
    EXPECT_TRUE(onOneLine(page, {"L3 =", "987"}));
    // `qualitaL[3]` = 4 shows as L4 = Qualità5.
    EXPECT_TRUE(onOneLine(page, {"L4 =", "Qualità5"}));
    EXPECT_TRUE(onOneLine(page, {"Seriale Centralina =", "COM1"}));
    // A `porta_scarti` of 0 prints as "non abilitata".
    EXPECT_TRUE(onOneLine(page, {"Scarti", "=", "non abilitata"}));

    printer.chooseAnswer = false;
    Tprint_Install(printer).printChosen(shownInstallation(settings), nullptr);
    // The count stays at the one page printed above.
    EXPECT_EQ(printer.printed.size(), 1u) << "a cancelled printer choice prints nothing";
}

TEST(InstallationPage, PrintsWhatTheDialogShowsNotTheStoredSettings) {
    // The station's list ends at COM2: its stored COM3 leaves the list blank.
    MachineSettings settings;
    settings.porta_scarti = 3;
    TInstallazione dialog;
    dialog.fill(settings, false, true);
    ASSERT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("ComSel3"))->currentText(), QString());
    // A value typed and not saved prints as typed.
    auto* kappa = dialog.findChild<QLineEdit*>(QStringLiteral("Kappa2"));
    kappa->clear();
    // Simulated typing changes the field without saving to `settings`.
    QTest::keyClicks(kappa, QStringLiteral("4321"));

    RecordingPrinter printer;
    // The dialog's shown values are printed, not `settings`.
    ASSERT_EQ(Tprint_Install(printer).print(dialog.shownValues()), QString());
    ASSERT_EQ(printer.printed.size(), 1u);
    const QString page = printer.printed.front().text();
    EXPECT_FALSE(page.contains(QStringLiteral("COM3"))) << page.toStdString();
    // Nothing after the station's "=" but the other column's line beside it.
    EXPECT_TRUE(onOneLine(page, {"Scarti", "=", "L4 =", "1000"})) << page.toStdString();
    // The typed value replaces the stored one on the page.
    EXPECT_TRUE(onOneLine(page, {"L2 =", "4321"}));
}

} // namespace
