#include "HelpCommand.h"
#include "LanguageCommand.h"
#include "MachineTexts.h"
#include "ModalWindow.h"
#include "RunFixture.h"
#include "StatusPanels.h"
#include "kl2ab.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

// The main window started with a folder of language modules of its own: copies of the built
// modules the test names, so that a module can be absent or go away.
class LanguagesInTheRun : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_TRUE(modules_.isValid());
    }

    void install(std::initializer_list<const char*> extensions) {
        for (const char* extension : extensions) {
            const QString name = QStringLiteral("kl2.") + QLatin1String(extension);
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(ORV_MODULES_DIR "/") + name, modules_.filePath(name)));
        }
    }

    // Starts in the language of langinterface with the modules installed so far; counts the
    // runs of "Totali".
    void startIn(const char* code, const QString& settingsLines = {}) {
        start(settingsLines + QStringLiteral("[HKEY_CURRENT_USER\\Quarvel\\oxr]\n"
                                             "\"langinterface\"=\"%1\"\n")
                                  .arg(QLatin1String(code)),
              [this](TMain& w) {
                  w.findChild<LanguageCommand*>()->modules().setFolder(modules_.path());
                  QObject::connect(w.findChild<QAction*>(QStringLiteral("Totali")),
                                   &QAction::triggered, [this] { ++totalsRuns; });
              });
        deliverLanguageChange();
    }

    void chooseLanguage(const char* entry) {
        choose("MenuLingua", entry);
        deliverLanguageChange();
    }

    // A new language reaches the windows through posted events, window by window.
    static void deliverLanguageChange() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QAction* entry(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }

    // The languages whose entries are enabled, and the ticked ones.
    QStringList entries(bool (QAction::*property)() const) {
        QStringList names;
        for (const char* name :
             {"Italiano", "Spagnolo", "Portoghese", "Inglese", "Francese", "Tedesco", "Greco"}) {
            if ((entry(name)->*property)())
                names << QLatin1String(name);
        }
        return names;
    }

    static QString settingsIni() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Quarvel/kl2.ini");
    }

    int totalsRuns = 0;

private:
    QTemporaryDir modules_;

protected:
    QString modulesFolder() const { return modules_.path(); }
};

TEST_F(LanguagesInTheRun, StartsInTheLanguageOfTheSettingWithoutTotalsOrPrintSettings) {
    install({"ENG", "ITA"});
    startIn("uk");
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->title(),
              QStringLiteral("&Work"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orv Sampler / -----"));
    EXPECT_TRUE(boxes.informations.contains(QStringLiteral("No temporary delivery note found!")))
        << "the start-up's own boxes come in the new language";
    EXPECT_EQ(entries(&QAction::isChecked), QStringList{QStringLiteral("Inglese")});
    EXPECT_EQ(entries(&QAction::isEnabled),
              (QStringList{QStringLiteral("Italiano"), QStringLiteral("Inglese")}));
    EXPECT_EQ(totalsRuns, 0);
    EXPECT_FALSE(QFileInfo::exists(settingsIni()));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("kl2l.ini")));
}

struct Shown {
    const char* entry;
    const char* work;   // the title of "&Lavorazione"
    const char* lot;    // the group box "Partita"
    const char* feed;   // "Blocco Alimentazione"
    const char* chart;  // the tab of the first quality page
    const char* reject; // the reject station's panel, set once at start-up
    const char* unit;   // the unit of the totals, grams here
};

// Back and forth through the languages from the menu, as the operator does: every key control
// of the open window follows, Italian included.
TEST_F(LanguagesInTheRun, OpenWindowFollowsEverySwitchBackAndForth) {
    install({"ITA", "ENG", "DEU", "ELL", "ESO", "FRA", "PTG"});
    startIn("it");
    const Shown italian{"Italiano",  "&Lavorazione",  "Partita", "Blocco Alimentazione",
                        "Qualita 1", "0-SCARTI off ", "gr"};
    for (const Shown& shown :
         {Shown{"Tedesco", "&Verarbeitung", "Partie", "Zufuhr gesperrt", "Qualität 1",
                "0-AUSSCHUSS aus ", "g"},
          Shown{"Greco", "Επεξεργασία (&E)", "Παρτίδα", "Φραγή τροφοδοσίας", "Ποιότητα 1",
                "0-ΑΠΟΡΡΙΨΕΙΣ ανενεργές", "γρ"},
          italian,
          Shown{"Inglese", "&Work", "Lot", "Feed stopped", "Quality 1", "0-REJECT off ", "g"},
          Shown{"Spagnolo", "&Trabajo", "Partida", "Alimentación bloqueada", "Calidad 1",
                "0-DESTRÍO inactivo ", "g"},
          Shown{"Portoghese", "&Trabalho", "Lote", "Alimentação bloqueada", "Qualidade 1",
                "0-REFUGO inativo ", "g"},
          Shown{"Francese", "P&roduction", "Lot", "Alimentation bloquée", "Qualité 1",
                "0-ÉCARTS inactifs ", "g"},
          italian}) {
        SCOPED_TRACE(shown.entry);
        chooseLanguage(shown.entry);
        EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->title(),
                  QString::fromUtf8(shown.work));
        EXPECT_EQ(window->findChild<QGroupBox*>(QStringLiteral("Partita"))->title(),
                  QString::fromUtf8(shown.lot));
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("BloccoAlimentazione"))->text(),
                  QString::fromUtf8(shown.feed));
        EXPECT_EQ(window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabText(0),
                  QString::fromUtf8(shown.chart));
        EXPECT_EQ(window->panels().text(StatusPanels::kRejectState),
                  QString::fromUtf8(shown.reject));
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("UnitTotaleG"))->text(),
                  QString::fromUtf8(shown.unit));
        EXPECT_EQ(entries(&QAction::isChecked), QStringList{QLatin1String(shown.entry)});
    }
    EXPECT_EQ(totalsRuns, 8) << "every choice from the menu shows the totals";
}

// A module that is missing changes nothing but the print settings file; an entry whose module
// is absent is disabled after the next switch, and enabled again once its module is back.
TEST_F(LanguagesInTheRun, MissingModuleChangesNothingAndAbsentModulesAreDisabled) {
    install({"ITA", "ENG", "DEU"});
    startIn("it", QStringLiteral("\"prn_font_name\"=\"Courier New\"\n"
                                 "\"prn_font_size\"=\"11\"\n"
                                 "\"prn_font_set\"=\"fsBold,fsItalic,fsUnderline.\"\n"
                                 "[HKEY_CURRENT_USER\\Quarvel\\custom]\n"
                                 "\"autorefresh\"=dword:00000009\n"));
    chooseLanguage("Inglese");
    ASSERT_TRUE(QFile::remove(modulesFolder() + QStringLiteral("/kl2.ITA")));
    ASSERT_TRUE(QFile::remove(settingsIni()));
    ASSERT_TRUE(entry("Italiano")->isEnabled()) << "not yet seen to be gone";
    chooseLanguage("Italiano");

    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->title(),
              QStringLiteral("&Work"));
    EXPECT_EQ(entries(&QAction::isChecked), QStringList{QStringLiteral("Inglese")});
    EXPECT_EQ(totalsRuns, 1);
    QFile ini(settingsIni());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << "written for the choice that failed too";
    EXPECT_EQ(ini.readAll(), QByteArray("[print]\r\nfont_name=Courier New\r\nfont_size=11\r\n"
                                        "font_set=fsBold,fsItalic,fsUnderline.\r\n"
                                        "[custom]\r\nautorefresh=9\r\n"));

    chooseLanguage("Tedesco");
    EXPECT_EQ(entries(&QAction::isEnabled),
              (QStringList{QStringLiteral("Inglese"), QStringLiteral("Tedesco")}));
    install({"ELL"});
    chooseLanguage("Inglese");
    EXPECT_EQ(entries(&QAction::isEnabled),
              (QStringList{QStringLiteral("Inglese"), QStringLiteral("Tedesco"),
                           QStringLiteral("Greco")}));
    // The other three languages of the menu are never there to choose.
    for (const char* name : {"Cinese", "Russo", "Indiano"}) {
        EXPECT_FALSE(entry(name)->isVisible()) << name;
        EXPECT_FALSE(entry(name)->isEnabled()) << name;
    }
}

TEST_F(LanguagesInTheRun, StartsInItalianWhenTheModuleOfTheSettingIsMissing) {
    install({"ITA"});
    startIn("de");
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->title(),
              QStringLiteral("&Lavorazione"));
    EXPECT_EQ(entries(&QAction::isChecked), QStringList{QStringLiteral("Tedesco")});
    EXPECT_EQ(entries(&QAction::isEnabled), QStringList{QStringLiteral("Italiano")});
}

// A module with one damaged length (that of a menu text's record) took the program down at
// every start in its language: it is refused, said once in a box and in the log, and the
// program comes up in Italian.
TEST_F(LanguagesInTheRun, StartsInItalianAndSaysSoWhenTheModuleOfTheSettingIsDamaged) {
    install({"ITA", "ENG"});
    const QString english = modulesFolder() + QStringLiteral("/kl2.ENG");
    QFile module(english);
    ASSERT_TRUE(module.open(QIODevice::ReadWrite));
    QByteArray bytes = module.readAll();
    const QByteArray record("\x06\x00\x00\x00\x0c&Lavorazione", 17);
    const qsizetype at = bytes.indexOf(record);
    ASSERT_GE(at, 0) << "the source text of \"&Lavorazione\" with its length";
    bytes.replace(at + 1, 4, QByteArray("\x7f\xff\xff\xff", 4));
    ASSERT_TRUE(module.seek(0));
    ASSERT_EQ(module.write(bytes), bytes.size());
    module.close();

    startIn("uk");
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->title(),
              QStringLiteral("&Lavorazione"));
    EXPECT_EQ(boxes.errors.filter(QStringLiteral("kl2.ENG")),
              QStringList{QStringLiteral("Il modulo di lingua %1 è danneggiato e non è stato "
                                         "caricato.")
                              .arg(english)});
    EXPECT_EQ(log().count("modulo di lingua " + QFile::encodeName(english) + " rifiutato: "), 1)
        << log().constData();
    EXPECT_EQ(entries(&QAction::isChecked), QStringList{QStringLiteral("Inglese")});
}

// The status bar's panels keep their widths, so every text they show must fit in every language.
TEST_F(LanguagesInTheRun, StatusPanelsHoldTheirTextsInEveryLanguage) {
    install({"ITA", "ESO", "PTG", "ENG", "FRA", "DEU", "ELL"});
    startIn("it");
    StatusPanels& panels = window->panels();
    const auto fits = [&](int panel, const QString& text) {
        panels.setText(panel, text);
        auto* label = window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel));
        EXPECT_LE(label->sizeHint().width(), label->width()) << text.toStdString();
    };
    const auto main = [](const char* text) { return QCoreApplication::translate("TMain", text); };
    for (const char* language :
         {"Spagnolo", "Portoghese", "Inglese", "Francese", "Tedesco", "Greco"}) {
        SCOPED_TRACE(language);
        chooseLanguage(language);
        for (const char* code : {"0", "1", "2", "3", "4", "5"})
            fits(StatusPanels::kMachineState, machineStateText(code));
        fits(StatusPanels::kMachineState, main("0 - Centralina off "));
        for (int state = 0; state <= 9; ++state)
            fits(StatusPanels::kRejectState, rejectStateText(state));
        for (const char* text : {"? - errore scarti ", "1-SCARTI ON ", "0-SCARTI off "})
            fits(StatusPanels::kRejectState, main(text));
        fits(StatusPanels::kCupRate, QStringLiteral("12,5") + main("tz/s"));
        for (const char* text : {"set Encoder orario", "set Encoder antiorario"})
            fits(StatusPanels::kProgress, main(text));
        fits(StatusPanels::kProgress, main("Trasf.  Programma Kl2 = %1 %").arg(100, 3));
    }
}

// "&Informazioni": the build's version, the maker's notice, or the customer's when a customer
// logo is installed; the texts follow the language.
TEST_F(LanguagesInTheRun, InformationWindowShowsTheBuildAndTheNoticeInTheLanguage) {
    install({"ENG"});
    startIn("uk", QStringLiteral("\"copyrigth\"=\"Frutta Rossi srl\"\n"));
    QStringList shown;
    const auto read = [&shown](TAboutBox& box) {
        shown = {box.windowTitle(), box.findChild<QLabel*>(QStringLiteral("Version"))->text(),
                 box.findChild<QLabel*>(QStringLiteral("ProductName"))->text(),
                 box.findChild<QLabel*>(QStringLiteral("Copyright"))->text()};
        box.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    };
    whenShown<TAboutBox>(window.get(), read);
    entry("Informazioni")->trigger();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0], QStringLiteral("About the program"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Version : \\d+\\.\\d+")).match(shown[1]).hasMatch())
        << shown[1].toStdString();
    EXPECT_EQ(shown[2], QStringLiteral("Product name : Orv"));
    EXPECT_EQ(shown[3], QStringLiteral("Copyright © Quarvel - All rights reserved"));

    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QStringLiteral("Customer.jpg"), "JPG"));
    whenShown<TAboutBox>(window.get(), read);
    entry("Informazioni")->trigger();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[3], QStringLiteral("Frutta Rossi srl"));
}

// "&Aiuto" opens the installed manual, the page of the language in force when it has one.
TEST_F(LanguagesInTheRun, HelpOpensTheManualOfTheLanguage) {
    install({"ITA", "ENG", "DEU"});
    startIn("it");
    auto* help = window->findChild<HelpCommand*>();
    help->setHelpFolder(QStringLiteral(ORV_MODULES_DIR "/help"));
    QList<QUrl> opened;
    help->setOpener([&opened](const QUrl& page) {
        opened << page;
        return true;
    });
    for (const char* language : {"Italiano", "Inglese", "Tedesco"}) {
        chooseLanguage(language);
        choose("MenuAiuto", "Aiuto");
    }
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].fileName(), QStringLiteral("Orv.html"));
    EXPECT_EQ(opened[1].fileName(), QStringLiteral("Orv_en.html"));
    EXPECT_EQ(opened[2].fileName(), QStringLiteral("Orv_de.html"));
    EXPECT_TRUE(QFileInfo(opened[0].toLocalFile()).isFile());

    // Each choice of a language showed the totals, which the machine, off, refused.
    boxes.errors.clear();
    help->setHelpFolder(modulesFolder());
    choose("MenuAiuto", "Aiuto");
    EXPECT_EQ(opened.size(), 3);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.front().startsWith(QStringLiteral("Handbuch nicht gefunden: ")));
}

} // namespace
