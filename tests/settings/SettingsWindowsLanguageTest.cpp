/*
 * Tests that the installation dialog TInstallazione and the password window Tpasswd change their
 * texts with the language in force and go back to Italian, with no text cut and the dialog's lists
 * wide enough. The fixture fills and shows both windows before each test. For each language,
 * switchLanguageAndBack is given the Language to expect and a check run against the open windows.
 * A second test makes choices in Greek and checks that they read back into the same settings, and
 * that a new dialog filled from those settings shows them again.
 */
#include "MachineSettings.h"
#include "WindowTexts.h"
#include "kl2inst.h"
#include "kl2passwd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {

// What the technician reads on a few key controls of the installation dialog and the service
// password window in one language.
struct Language {
    // module is the language module's code, used here as the trace label.
    const char* module;
    const char* installation;
    const char* save;
    const char* portOff;
    const char* tarePerCup;
    const char* password;
    const char* enter;
};

// kItalian is first in kLanguages, and it is also the language returned to after each switch.
constexpr Language kItalian = {"ITA",           "Installazione", "Salva",
                               "non abilitata", "TARA/TAZZA",    "Password Accesso Servizio",
                               "Entra"};
constexpr Language kLanguages[] = {
    kItalian,
    {"ENG", "Installation", "Save", "disabled", "TARE/CUP", "Service access password", "Enter"},
    {"ESO", "Instalación", "Guardar", "deshabilitado", "TARA/CAZOLETA",
     "Contraseña de acceso al servicio", "Entrar"},
    {"PTG", "Instalação", "Guardar", "desativada", "TARA/COPO",
     "Palavra-passe de acesso à assistência", "Entrar"},
    {"FRA", "Installation", "Enregistrer", "désactivé", "TARE/GODET",
     "Mot de passe d'accès au service", "Entrer"},
    {"DEU", "Installation", "Speichern", "deaktiviert", "TARA/SCHALE", "Passwort Servicezugang",
     "Anmelden"},
    {"ELL", "Εγκατάσταση", "Αποθήκευση", "ανενεργή", "ΑΠΟΒΑΡΟ/ΚΥΠΕΛΛΟ", "Κωδικός πρόσβασης συντήρησης",
     "Είσοδος"},
};

class SettingsWindowsLanguage : public ::testing::Test {
protected:
    void SetUp() override {
        // porta_aux starts at 1, so that putting ComSel2 on index 0 later gives a visible change
        // to 0.
        settings.porta_aux = 1;
        install.fill(settings, false, true);
        install.show();
        password.show();
    }

    // Controls are found by object name, which stays the Italian word (for example "Salva")
    // whatever language the text shows.
    QString text(QWidget* window, const char* button) {
        return window->findChild<QPushButton*>(QLatin1String(button))->text();
    }
    QComboBox* list(const char* name) { return install.findChild<QComboBox*>(QLatin1String(name)); }

    void expectShown(const Language& language) {
        EXPECT_EQ(install.windowTitle(), QString::fromUtf8(language.installation));
        EXPECT_EQ(text(&install, "Salva"), QString::fromUtf8(language.save));
        // Item 0 of ComSel3 is the off entry, and item 1 of tiptara is tare per cup.
        EXPECT_EQ(list("ComSel3")->itemText(0), QString::fromUtf8(language.portOff));
        EXPECT_EQ(list("tiptara")->itemText(1), QString::fromUtf8(language.tarePerCup));
        EXPECT_EQ(password.windowTitle(), QString::fromUtf8(language.password));
        EXPECT_EQ(text(&password, "Entra"), QString::fromUtf8(language.enter));
    }

    MachineSettings settings;
    TInstallazione install;
    Tpasswd password;
};

TEST_F(SettingsWindowsLanguage, OpenWindowsFollowEachLanguageAndBackToItalian) {
    expectShown(kItalian);
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.module);
        switchLanguageAndBack(language, kItalian, [this](const Language& shown) {
            expectShown(shown);
            EXPECT_EQ(cutTexts(install), std::vector<std::string>());
            EXPECT_EQ(cutTexts(password), std::vector<std::string>());
            // The lists too widen with their longest item, the dialog with them.
            for (const QComboBox* choice : install.findChildren<QComboBox*>()) {
                // Lists hidden within the dialog are skipped; isVisibleTo judges visibility
                // relative to the dialog.
                if (choice->isVisibleTo(&install)) {
                    // A width at least the size hint means the list grew to fit its longest item
                    // in this language.
                    EXPECT_GE(choice->width(), choice->sizeHint().width())
                        << choice->objectName().toStdString();
                }
            }
        });
    }
}

TEST_F(SettingsWindowsLanguage, ChoicesReadBackTheSameInAnyLanguage) {
    InstalledLanguageModule greek(QStringLiteral("ELL"));
    // The language change is taken before the lists are set, so the indexes are chosen among Greek
    // items.
    takeLanguageChange();
    // The barcode reader is switched off and the reject station put on COM2, in Greek.
    list("ComSel2")->setCurrentIndex(0);
    // The index is the port number, with 0 as off: index 2 here gives porta_scarti 2, and index 0
    // on ComSel2 gives porta_aux 0.
    list("ComSel3")->setCurrentIndex(2);
    // Index 3 of tiptara sets both taratazza and tarainc, and lev_dtara to 2.
    list("tiptara")->setCurrentIndex(3);
    bool threeStep = false;
    // An empty string means readBack accepted the choices.
    ASSERT_EQ(install.readBack(settings, threeStep), QString());
    EXPECT_EQ(settings.porta_aux, 0);
    EXPECT_EQ(settings.porta_scarti, 2);
    EXPECT_TRUE(settings.taratazza && settings.tarainc);
    EXPECT_EQ(settings.lev_dtara, 2);

    // Filled again from those settings, the dialog shows the same choices.
    TInstallazione again;
    // A fresh dialog filled from the read settings shows the same indexes, so the mapping between
    // index and value does not depend on the language.
    again.fill(settings, false, true);
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("ComSel2"))->currentIndex(), 0);
    EXPECT_EQ(again.findChild<QComboBox*>(QStringLiteral("ComSel3"))->currentIndex(), 2);
}

} // namespace
