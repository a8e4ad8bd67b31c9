/*
 * Opens the window for exporting by date, switches the module language to each parameter and back
 * to Italian, and checks the window's title, its export button and that cutTexts finds nothing.
 * The fixture shows the window and takes the pending language change before the test switches.
 */
#include "WindowTexts.h"
#include "expfildata.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The key texts of "Esporta Bolle con filtro per DATA" in one language.
struct ExportTexts {
    const char* module;
    const char* title;
    const char* exportButton;
};

void PrintTo(const ExportTexts& texts, std::ostream* out) {
    *out << texts.module;
}

// Used both as a parameter and as the language every switch returns to.
const ExportTexts kItalian{"ITA", "Esporta Bolle con filtro per DATA", "ESPORTA"};

class ExportWindowLanguages : public ::testing::TestWithParam<ExportTexts> {
protected:
    ExportWindowLanguages() {
        window.show();
        takeLanguageChange();
    }

    void expectTexts(const ExportTexts& texts) {
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(texts.title));
        // The button is found by its object name, which stays "ESPORTA" while its text changes.
        EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("ESPORTA"))->text(),
                  QString::fromUtf8(texts.exportButton));
        // Compared with an empty vector so that any entry cutTexts returns is shown on failure.
        EXPECT_EQ(cutTexts(window), std::vector<std::string>());
    }

    Texpfiltdata window;
};

TEST_P(ExportWindowLanguages, OpenWindowFollowsTheModuleAndComesBackToItalian) {
    switchLanguageAndBack(GetParam(), kItalian, [this](const auto& texts) { expectTexts(texts); });
}

INSTANTIATE_TEST_SUITE_P(
    Modules, ExportWindowLanguages,
    ::testing::Values(kItalian, ExportTexts{"ENG", "Export delivery notes by DATE", "EXPORT"},
                      ExportTexts{"ESO", "Exportar albaranes por FECHA", "EXPORTAR"},
                      ExportTexts{"PTG", "Exportar guias de remessa por DATA", "EXPORTAR"},
                      ExportTexts{"FRA", "Exporter les bons de livraison par DATE", "EXPORTER"},
                      ExportTexts{"DEU", "Lieferscheine nach DATUM exportieren", "EXPORTIEREN"},
                      ExportTexts{"ELL", "Εξαγωγή δελτίων αποστολής ανά ΗΜΕΡΟΜΗΝΙΑ", "ΕΞΑΓΩΓΗ"}),
    [](const ::testing::TestParamInfo<ExportTexts>& info) {
        return std::string(info.param.module);
    });

} // namespace
