/*
 * Checks that the note editor, its lot-data window, the producer form and the note list, all open
 * together, take the texts of each language module and then return to the Italian ones. Each
 * parameter is one NoteTexts row. SetUp clears the editor, shows every window and calls
 * takeLanguageChange before the body runs. The body hands the row and kItalian to
 * switchLanguageAndBack, with expectTexts as the check for each side. expectTexts compares titles
 * and a few children found by object name, and it expects cutTexts to return an empty list for
 * every window.
 */
#include "NotesFixture.h"
#include "WindowTexts.h"

#include <QCheckBox>
#include <QGroupBox>

namespace {

// A few key texts of the note and producer windows in one language.
struct NoteTexts {
    // The module code also names each test instance through the INSTANTIATE lambda, so every row
    // needs a distinct code that googletest accepts as a name.
    const char* module;
    const char* editorTitle;
    const char* firstQualityPage;
    const char* change;
    const char* partita;
    const char* lotDataTitle;
    const char* producerTitle;
    const char* listPrompt;
};

// googletest calls this overload to print a failing parameter, so only the module code appears
// instead of eight strings.
void PrintTo(const NoteTexts& texts, std::ostream* out) {
    *out << texts.module;
}

// This row is both a parameter and the target of the return trip. The ITA instance therefore
// switches from Italian to Italian and back.
const NoteTexts kItalian{"ITA",     "Nuova Bolla", "Qualita 1",       "Cambia",
                         "Partita", "Dati Bolla",  "Dato Produttore", "Selezionare la Bolla"};

// The note editor, "Dati Bolla", the producer form and the note list, open side by side.
class NoteLanguages : public NotesFixture, public ::testing::WithParamInterface<NoteTexts> {
protected:
    void SetUp() override {
        NotesFixture::SetUp();
        // The fixed date and time give the editor the same starting note in every instance. They
        // match the date that NotesFixture::storeNote writes.
        notes.editor().clearNote(QDate(2024, 9, 12), QTime(10, 30));
        for (QWidget* window : windows())
            window->show();
        // It runs only after every window is shown, so the language change is taken with all four
        // windows open.
        takeLanguageChange();
    }

    // Both SetUp and expectTexts walk this list. A window added here is therefore shown and also
    // checked for cut texts.
    std::vector<QWidget*> windows() {
        return {&notes.editor(), &notes.lotData(), &producers.form(), &notes.list()};
    }

    void expectTexts(const NoteTexts& texts) {
        TNewBolla& editor = notes.editor();
        EXPECT_EQ(editor.windowTitle(), QString::fromUtf8(texts.editorTitle));
        // Tab 0 of PageControl1 carries the name of the first quality page.
        EXPECT_EQ(child<QTabWidget>(editor, QStringLiteral("PageControl1"))->tabText(0),
                  QString::fromUtf8(texts.firstQualityPage));
        EXPECT_EQ(child<QPushButton>(editor, QStringLiteral("Cambia"))->text(),
                  QString::fromUtf8(texts.change));
        EXPECT_EQ(child<QCheckBox>(editor, QStringLiteral("Corr"))->text(),
                  QString::fromUtf8(texts.partita));
        EXPECT_EQ(notes.lotData().windowTitle(), QString::fromUtf8(texts.lotDataTitle));
        EXPECT_EQ(producers.form().windowTitle(), QString::fromUtf8(texts.producerTitle));
        EXPECT_EQ(child<QLabel>(notes.list(), QStringLiteral("Label1"))->text(),
                  QString::fromUtf8(texts.listPrompt));
        // The window's object name is added to the failure message, so an empty-list mismatch
        // tells which window has cut texts.
        for (QWidget* window : windows())
            EXPECT_EQ(cutTexts(*window), std::vector<std::string>())
                << window->objectName().toStdString();
    }
};

TEST_P(NoteLanguages, OpenWindowsFollowTheModuleAndComeBackToItalian) {
    switchLanguageAndBack(GetParam(), kItalian, [this](const auto& texts) { expectTexts(texts); });
}

INSTANTIATE_TEST_SUITE_P(
    Modules, NoteLanguages,
    ::testing::Values(
        kItalian,
        NoteTexts{"ENG", "New delivery note", "Quality 1", "Change", "Scale to lot",
                  "Delivery note data", "Grower", "Select the delivery note"},
        NoteTexts{"ESO", "Nuevo albarán", "Calidad 1", "Cambiar", "Partida", "Datos del albarán",
                  "Productor", "Seleccione el albarán"},
        NoteTexts{"PTG", "Nova guia de remessa", "Qualidade 1", "Alterar", "Lote",
                  "Dados da guia de remessa", "Produtor", "Selecione a guia de remessa"},
        NoteTexts{"FRA", "Nouveau bon de livraison", "Qualité 1", "Changer", "Lot",
                  "Données du bon de livraison", "Producteur", "Sélectionnez le bon de livraison"},
        NoteTexts{"DEU", "Neuer Lieferschein", "Qualität 1", "Ändern", "Partie",
                  "Lieferscheindaten", "Erzeuger", "Lieferschein auswählen"},
        NoteTexts{"ELL", "Νέο δελτίο αποστολής", "Ποιότητα 1", "Αλλαγή", "Παρτίδα",
                  "Στοιχεία δελτίου αποστολής", "Παραγωγός", "Επιλέξτε το δελτίο αποστολής"}),
    [](const ::testing::TestParamInfo<NoteTexts>& info) { return std::string(info.param.module); });

} // namespace
