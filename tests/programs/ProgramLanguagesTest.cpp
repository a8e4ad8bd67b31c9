/*
 * Checks that the program editor, the program parameters window and the program list, all three
 * open at once, change their texts when the language module changes and return to Italian
 * afterwards. Each test parameter holds one module's expected texts. The fixture shows the windows
 * and calls takeLanguageChange before the test body runs. The test passes those texts, the Italian
 * ones and expectTexts as the check to switchLanguageAndBack. expectTexts compares window titles
 * and named child widgets, and also expects cutTexts to report nothing for every window.
 */
#include "MachineSettings.h"
#include "WindowTexts.h"
#include "kl2np.h"
#include "kl2pprog.h"
#include "kl2slprg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// A few key texts of the program windows in one language.
struct ProgramTexts {
    // The module code keys each language: PrintTo prints only this field, and the suite names each
    // instance after it.
    const char* module;
    const char* editorTitle;
    const char* firstWeightPage;
    const char* save;
    const char* parametersTitle;
    const char* printNote;
    const char* limitsGroup;
    const char* listPrompt;
};

// Makes gtest failure messages name the language by its module code instead of dumping the
// struct's pointers.
void PrintTo(const ProgramTexts& texts, std::ostream* out) {
    *out << texts.module;
}

// The Italian texts are one of the parameters and also the language every run must return to. The
// double space in the parameters title is part of the expected text.
const ProgramTexts kItalian{"ITA",
                            "Nuovo programma",
                            "Pesi Qualita 1",
                            "Salva",
                            "Parametri  Programma",
                            "Stampa Bolla",
                            "Avviso limite Percentuale raggiunta",
                            "Selezionare il programma"};

// The program editor, the program parameters and the program list, open side by side.
class ProgramLanguages : public ::testing::TestWithParam<ProgramTexts> {
protected:
    // The windows are shown before takeLanguageChange, so the language switch in the test acts on
    // windows that are already open.
    ProgramLanguages() {
        for (QWidget* window : windows())
            window->show();
        takeLanguageChange();
    }

    // Returns pointers to the fixture's own members, so they stay valid for the whole test.
    std::vector<QWidget*> windows() { return {&editor, &parameters, &list}; }

    // Each named child must exist in its window, because the result of findChild is dereferenced
    // directly.
    void expectTexts(const ProgramTexts& texts) {
        EXPECT_EQ(editor.windowTitle(), QString::fromUtf8(texts.editorTitle));
        EXPECT_EQ(editor.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabText(0),
                  QString::fromUtf8(texts.firstWeightPage));
        EXPECT_EQ(editor.findChild<QPushButton*>(QStringLiteral("Button1"))->text(),
                  QString::fromUtf8(texts.save));
        EXPECT_EQ(parameters.windowTitle(), QString::fromUtf8(texts.parametersTitle));
        EXPECT_EQ(parameters.findChild<QCheckBox*>(QStringLiteral("StampaBolla"))->text(),
                  QString::fromUtf8(texts.printNote));
        EXPECT_EQ(parameters.findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
                  QString::fromUtf8(texts.limitsGroup));
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QString::fromUtf8(texts.listPrompt));
        // The window's object name is streamed into the failure, so a report of cut texts says
        // which window it came from.
        for (QWidget* window : windows())
            EXPECT_EQ(cutTexts(*window), std::vector<std::string>())
                << window->objectName().toStdString();
    }

    // The settings must be declared before the parameters window, because that window is
    // constructed with them.
    MachineSettings settings;
    // The editor is given a callback that ignores the QString it receives.
    TNewProgram editor{[](const QString&) {}};
    TParProg parameters{settings};
    TListaProgrammi list;
};

TEST_P(ProgramLanguages, OpenWindowsFollowTheModuleAndComeBackToItalian) {
    // The lambda captures the fixture, so the same expectTexts check runs for the chosen module
    // and again for Italian.
    switchLanguageAndBack(GetParam(), kItalian, [this](const auto& texts) { expectTexts(texts); });
}

// The name generator takes the module code, so the instances come out as ITA, ENG, ESO, PTG, FRA,
// DEU and ELL.
INSTANTIATE_TEST_SUITE_P(
    Modules, ProgramLanguages,
    ::testing::Values(
        kItalian,
        ProgramTexts{"ENG", "New program", "Weights quality 1", "Save", "Program parameters",
                     "Print delivery note", "Warning when a percentage limit is reached",
                     "Select the program"},
        ProgramTexts{"ESO", "Nuevo programa", "Pesos calidad 1", "Guardar",
                     "Parámetros del programa", "Imprimir albarán",
                     "Aviso de límite de porcentaje alcanzado", "Seleccione el programa"},
        ProgramTexts{"PTG", "Novo programa", "Pesos qualidade 1", "Guardar",
                     "Parâmetros do programa", "Imprimir guia de remessa",
                     "Aviso de limite de percentagem atingido", "Selecione o programa"},
        ProgramTexts{"FRA", "Nouveau programme", "Poids qualité 1", "Enregistrer",
                     "Paramètres du programme", "Imprimer le bon de livraison",
                     "Alerte de limite de pourcentage atteinte", "Sélectionnez le programme"},
        ProgramTexts{"DEU", "Neues Programm", "Gewichte Qualität 1", "Speichern",
                     "Programmparameter", "Lieferschein drucken",
                     "Warnung bei erreichtem Prozentgrenzwert", "Programm auswählen"},
        ProgramTexts{"ELL", "Νέο πρόγραμμα", "Βάρη ποιότητας 1", "Αποθήκευση",
                     "Παράμετροι προγράμματος", "Εκτύπωση δελτίου αποστολής",
                     "Ειδοποίηση όταν επιτευχθεί όριο ποσοστού", "Επιλέξτε το πρόγραμμα"}),
    [](const ::testing::TestParamInfo<ProgramTexts>& info) {
        return std::string(info.param.module);
    });

} // namespace
