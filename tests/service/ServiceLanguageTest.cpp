/*
 * Checks that every service window follows each installed language module and returns to Italian
 * once the module is gone. kWindows gives, for each window, its caption and one button's text per
 * language, indexed like kModules. Inside a scope, an InstalledLanguageModule is installed and
 * takeLanguageChange applies it. The window's title, its button and the texts reported by cutTexts
 * are then checked, and the same checks run again for Italian after the scope ends. A second test
 * requires the empty-cup note to break into exactly two lines that fit the window in every
 * language.
 */
#include "ServiceFixture.h"
#include "WindowTexts.h"

#include <QLabel>

#include <array>

namespace {

using ServiceLanguage = ServiceFixture;

// The order fixes the index into each WindowCase array; index 0, Italian, is what the windows
// return to.
constexpr std::array<const char*, 7> kModules = {"ITA", "ENG", "ESO", "PTG", "FRA", "DEU", "ELL"};

// A service window, its caption and one of its buttons (if it has one) in each module's language.
struct WindowCase {
    const char* entry;
    const char* window;
    const char* button;
    std::array<const char*, 7> captions;
    // Left empty when button is null; the loop reads it only once a button has been found.
    std::array<const char*, 7> buttonTexts;
};

const WindowCase kWindows[] = {
    {"Calibrazione",
     "Calibrazione_Linee",
     "Inizia",
     {"Calibrazione Linee", "Line calibration", "Calibración de líneas", "Calibração das linhas",
      "Étalonnage des lignes", "Linienkalibrierung", "Βαθμονόμηση γραμμών"},
     {"Inizia", "Start", "Iniciar", "Iniciar", "Démarrer", "Starten", "Έναρξη"}},
    // Captured: the button says how to stop, in every language.
    {"Oscilloscopio",
     "TestOscilloscopio",
     "Capture",
     {"Funzione Oscilloscopio", "Oscilloscope", "Función osciloscopio", "Função osciloscópio",
      "Fonction oscilloscope", "Oszilloskopfunktion", "Λειτουργία παλμογράφου"},
     {"Ferma", "Stop", "Detener", "Parar", "Arrêter", "Stopp", "Διακοπή"}},
    {"ControlloTazze",
     "TestTazzeVuote",
     "Inizio",
     {"Test Tazze Vuote", "Empty cup test", "Prueba de cazoletas vacías", "Teste de copos vazios",
      "Test des godets vides", "Leerschalentest", "Έλεγχος άδειων κυπέλλων"},
     {"Inizio", "Start", "Iniciar", "Iniciar", "Démarrer", "Start", "Έναρξη"}},
    {"Encoder",
     "TestEncoder",
     nullptr,
     {"Test Encoder", "Encoder test", "Prueba del encoder", "Teste do encoder", "Test du codeur",
      "Encodertest", "Έλεγχος encoder"},
     {}},
    {"Memorizzato",
     "TestMem",
     nullptr,
     {"TEST NETTO MEMORIZZATO", "STORED NET TEST", "PRUEBA NETO MEMORIZADO",
      "TESTE LÍQUIDO MEMORIZADO", "TEST NET MÉMORISÉ", "TEST GESPEICHERTES NETTO",
      "ΕΛΕΓΧΟΣ ΑΠΟΘΗΚΕΥΜΕΝΟΥ ΚΑΘΑΡΟΥ"},
     {}},
    {"TabellaTara",
     "tabtara",
     "Rinfresca",
     {"TABELLA TARA", "TARE TABLE", "TABLA DE TARAS", "TABELA DE TARAS", "TABLE DES TARES",
      "TARATABELLE", "ΠΙΝΑΚΑΣ ΑΠΟΒΑΡΩΝ"},
     {"Rinfresca", "Refresh", "Actualizar", "Atualizar", "Actualiser", "Aktualisieren",
      "Ανανέωση"}},
};

TEST_F(ServiceLanguage, OpenWindowsFollowEachLanguageAndBackToItalian) {
    startConnected();
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.window);
        choose(c.entry);
        QWidget* shown = serviceWindow(c.window);
        ASSERT_TRUE(shown->isVisible());
        auto* button = c.button ? shown->findChild<QPushButton*>(QLatin1String(c.button)) : nullptr;
        // Capture is clicked first, so its button shows the stop label checked in the table.
        if (button && button->objectName() == QLatin1String("Capture"))
            click("Capture", shown);
        for (std::size_t i = 0; i < kModules.size(); ++i) {
            SCOPED_TRACE(kModules[i]);
            const auto expect = [&](std::size_t language) {
                EXPECT_EQ(shown->windowTitle(), QString::fromUtf8(c.captions[language]));
                if (button) {
                    EXPECT_EQ(button->text(), QString::fromUtf8(c.buttonTexts[language]));
                }
                EXPECT_EQ(cutTexts(*shown), std::vector<std::string>());
            };
            {
                // The module lives only within this block; once it is gone, the takeLanguageChange
                // that follows must bring back index 0.
                InstalledLanguageModule module(QLatin1String(kModules[i]));
                takeLanguageChange();
                expect(i);
            }
            takeLanguageChange();
            expect(0);
        }
        escape(shown);
        EXPECT_FALSE(shown->isVisible());
    }
}

// The note of the empty-cup test, two sentences, each broken only where the window's width ends:
// all of it shows at the window's size, in every language.
TEST_F(ServiceLanguage, EmptyCupNoteShowsWholeInEachLanguage) {
    startConnected();
    choose("ControlloTazze");
    QWidget* shown = serviceWindow("TestTazzeVuote");
    ASSERT_TRUE(shown->isVisible());
    auto* note = shown->findChild<QLabel*>(QStringLiteral("Nota"));
    ASSERT_NE(note, nullptr);
    for (const char* language : kModules) {
        SCOPED_TRACE(language);
        InstalledLanguageModule module{QLatin1String(language)};
        takeLanguageChange();
        EXPECT_TRUE(note->isVisible());
        // Exactly one newline: the note's two sentences on two lines.
        EXPECT_EQ(note->text().count(QLatin1Char('\n')), 1) << note->text().toStdString();
        // Tall enough for its text at its current width, so no line is clipped.
        EXPECT_GE(note->height(), note->heightForWidth(note->width()))
            << note->text().toStdString();
        EXPECT_LE(note->geometry().bottom(), shown->contentsRect().bottom());
    }
    // The last module is already gone; this applies the return to Italian before the window
    // closes.
    takeLanguageChange();
    escape(shown);
}

} // namespace
