/*
 * Checks that the note, program and installation reports use the captions of whichever language
 * module is installed. For each module in the table, the fixture stores program "05" ("Mele
 * golden") and note 15 in an SQLite archive. The test then prints the three reports, in that
 * order, to a recording printer. Each page is read back as text to find the module's captions next
 * to the archive's data. A separate test checks that `fittedFont` shrinks only a caption that
 * overflows its box.
 */
#include "LanguageModule.h"
#include "MachineSettings.h"
#include "PrintedPages.h"
#include "ProgramStore.h"
#include "ReportArchive.h"
#include "ReportCanvas.h"
#include "ShownInstallation.h"
#include "printboll.h"
#include "printinstall.h"
#include "printprog.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A few captions of the note, program and installation pages in one language.
struct ReportTexts {
    // The module code, used both to install the module and to name the test. The captions are
    // UTF-8 bytes, converted with `QString::fromUtf8` before searching.
    const char* module;
    const char* noteHeading;
    const char* registration;
    const char* grandTotal;
    const char* programCaption;
    const char* installationHeading;
    const char* cups;
};

// Lets gtest show a failing case by its module code instead of the struct's raw bytes.
void PrintTo(const ReportTexts& texts, std::ostream* out) {
    *out << texts.module;
}

class ReportLanguages : public ::testing::TestWithParam<ReportTexts> {
protected:
    // Runs before every parameter with a fresh archive, so each language prints the same data.
    void SetUp() override {
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        archive.store(ReportArchive::note(15));
    }

    ReportArchive archive;
    RecordingPrinter printer;
};

TEST_P(ReportLanguages, PagesPrintTheModulesCaptionsAroundTheArchivesData) {
    const ReportTexts& texts = GetParam();
    // Created before any report is printed, and it lives until the test ends, so all three reports
    // are printed while it exists.
    InstalledLanguageModule module(QLatin1String(texts.module));
    TPrint_boll(archive.data, printer, {}).printNoteFromList(15, false, false);
    const std::optional<ProgramRecord> program = findProgram(archive.data, QStringLiteral("05"));
    ASSERT_TRUE(program);
    ASSERT_EQ(TPrint_Prog(printer).print(*program, false), QString());
    ASSERT_EQ(Tprint_Install(printer).print(shownInstallation(MachineSettings())), QString());
    // The pages are recorded in call order (note, program, installation), and the indexes below
    // rely on that order.
    ASSERT_EQ(printer.printed.size(), 3u);

    const QString note = printer.printed[0].text();
    EXPECT_TRUE(onOneLine(note, {QString::fromUtf8(texts.noteHeading)}));
    EXPECT_TRUE(onOneLine(note, {QString::fromUtf8(texts.registration), "15"}));
    // The grand total is 3 because `testNote` stores 1 g in each of three calibres of quality 1.
    EXPECT_TRUE(onOneLine(note, {QString::fromUtf8(texts.grandTotal), "3"}));
    // The program description comes from the archive, so it is the same in every language.
    EXPECT_TRUE(onOneLine(note, {"Mele golden"}));
    EXPECT_TRUE(
        onOneLine(printer.printed[1].text(), {QString::fromUtf8(texts.programCaption), "05"}));
    const QString installation = printer.printed[2].text();
    EXPECT_TRUE(onOneLine(installation, {QString::fromUtf8(texts.installationHeading)}));
    // The 100 cups come from the default `MachineSettings`.
    EXPECT_TRUE(onOneLine(installation, {QString::fromUtf8(texts.cups), "100"}));
}

// Captions must match the module's text exactly, including the blank before a colon, since
// `onOneLine` escapes every character.
INSTANTIATE_TEST_SUITE_P(
    Modules, ReportLanguages,
    ::testing::Values(ReportTexts{"ITA", "STAMPA BOLLA",
                                  "Numero Registrazione :", "Totale Generale",
                                  "Programma :", "STAMPA INSTALLAZIONE", "Numero Tazze ="},
                      ReportTexts{"ENG", "DELIVERY NOTE", "Registration no.:", "Grand total",
                                  "Program:", "INSTALLATION REPORT", "Number of cups ="},
                      ReportTexts{"ESO", "ALBARÁN", "N.º de registro:", "Total general",
                                  "Programa:", "INFORME DE INSTALACIÓN", "Número de cazoletas ="},
                      ReportTexts{"PTG", "GUIA DE REMESSA", "N.º de registo:", "Total geral",
                                  "Programa:", "RELATÓRIO DE INSTALAÇÃO", "Número de copos ="},
                      ReportTexts{"FRA", "BON DE LIVRAISON",
                                  "N° d'enregistrement :", "Total général",
                                  "Programme :", "RAPPORT D'INSTALLATION", "Nombre de godets ="},
                      ReportTexts{"DEU", "LIEFERSCHEIN", "Registriernummer:", "Endsumme",
                                  "Programm:", "INSTALLATIONSBERICHT", "Anzahl Schalen ="},
                      ReportTexts{"ELL", "ΔΕΛΤΙΟ ΑΠΟΣΤΟΛΗΣ", "Αρ. καταχώρισης:", "Γενικό σύνολο",
                                  "Πρόγραμμα:", "ΑΝΑΦΟΡΑ ΕΓΚΑΤΑΣΤΑΣΗΣ", "Πλήθος κυπέλλων ="}),
    [](const ::testing::TestParamInfo<ReportTexts>& info) {
        return std::string(info.param.module);
    });

// A caption longer than its box is drawn smaller, never cut; one that fits keeps its size.
TEST(ReportCaptions, FontShrinksOnlyForACaptionWiderThanItsBox) {
    QImage page(ReportCanvas::kWidth, ReportCanvas::kHeight, QImage::Format_RGB32);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(35);
    const QString caption = QStringLiteral("Καθυστέρηση απόβαρου =");
    // The natural width at 35 px, measured with the page image's metrics as the box tests below
    // are.
    const int natural = QFontMetrics(font, &page).horizontalAdvance(caption);

    // A box exactly as wide as the caption keeps the size.
    EXPECT_EQ(fittedFont(font, caption, natural, &page).pixelSize(), 35);
    // A box two thirds as wide must give a smaller font whose width fits: for a natural width of
    // 300 px, the box is 200 px.
    const QFont fitted = fittedFont(font, caption, natural * 2 / 3, &page);
    EXPECT_LT(fitted.pixelSize(), 35);
    EXPECT_LE(QFontMetrics(fitted, &page).horizontalAdvance(caption), natural * 2 / 3);
}

} // namespace
