#include "EvenProgram.h"
#include "LanguageModule.h"
#include "ProgramStore.h"
#include "WindowTexts.h"
#include "service/ServiceFixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTabBar>

#include <map>
#include <string>

namespace {

struct Language {
    const char* name;
    const char* module;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

// The letter after the "&" of a text, folded so that "&S" and "&s" are the same key; none when
// the text has no accelerator ("&&" is a plain "&").
QString accelerator(const QString& text) {
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size();
         at = text.indexOf(u'&', at + 2)) {
        if (text[at + 1] != u'&')
            return text.mid(at + 1, 1).toCaseFolded();
    }
    return {};
}

// The main window in one language, its menus walked and the windows of its entries opened as
// the operator opens them, each closed again once its controls are read.
class Accelerators : public ServiceFixture, public ::testing::WithParamInterface<Language> {
protected:
    // Pairs kept as the Italian original has them: the two "Co&ntrollo" entries of "&Assistenza"
    // and, on the menu bar, "&Lavorazione" and "&Lingua".
    static bool keptInItalian(const QString& first, const QString& second) {
        static const QSet<QString> kept[] = {
            {QStringLiteral("Co&ntrollo Tazze"), QStringLiteral("Co&ntrollo Remoto")},
            {QStringLiteral("&Lavorazione"), QStringLiteral("&Lingua")}};
        for (const QSet<QString>& pair : kept) {
            if (pair.contains(first) && pair.contains(second))
                return QLatin1String(GetParam().module) == QLatin1String("ITA");
        }
        return false;
    }

    // Fails on two texts of one group (a menu, a window) with the same accelerator, and on a
    // Greek accelerator that is not a Latin letter: the operator types it on a Latin keyboard
    // whatever the layout in force.
    void expectDistinct(const QString& group, const QStringList& texts) {
        std::map<QString, QString> taken;
        const bool greek = QLatin1String(GetParam().module) == QLatin1String("ELL");
        for (const QString& text : texts) {
            const QString key = accelerator(text);
            if (key.isEmpty())
                continue;
            if (greek && !(key[0] >= u'a' && key[0] <= u'z') && !(key[0] >= u'0' && key[0] <= u'9'))
                ADD_FAILURE() << GetParam().name << ", " << group.toStdString() << ": \""
                              << text.toStdString() << "\" has a key off the Latin keyboard";
            const auto [at, fresh] = taken.emplace(key, text);
            if (!fresh && !keptInItalian(at->second, text))
                ADD_FAILURE() << GetParam().name << ", " << group.toStdString() << ": \""
                              << at->second.toStdString() << "\" and \"" << text.toStdString()
                              << "\" share the key " << key.toStdString();
        }
    }

    // Every menu reachable from the menu bar, the bar itself included.
    void walkMenus(const QString& group, const QList<QAction*>& actions) {
        QStringList texts;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            texts << action->text();
            if (QMenu* menu = action->menu())
                walkMenus(group + QStringLiteral(" > ") + action->text(), menu->actions());
        }
        expectDistinct(group, texts);
    }

    // The controls of one window that take an accelerator: buttons and check boxes, labels that
    // lead to a field, group boxes, tabs. Windows of its own inside it are walked on their own.
    void walkWindow(QWidget& shown) {
        ++opened[shown.metaObject()->className()];
        const auto inThisWindow = [&shown](const QWidget* widget) {
            return widget->window() == &shown && widget->isVisibleTo(&shown);
        };
        QStringList texts;
        for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>())
            if (inThisWindow(button))
                texts << button->text();
        for (const QLabel* label : shown.findChildren<QLabel*>())
            if (inThisWindow(label) && label->buddy())
                texts << label->text();
        for (const QGroupBox* box : shown.findChildren<QGroupBox*>())
            if (inThisWindow(box))
                texts << box->title();
        for (const QTabBar* bar : shown.findChildren<QTabBar*>())
            if (inThisWindow(bar))
                for (int tab = 0; tab < bar->count(); ++tab)
                    texts << bar->tabText(tab);
        expectDistinct(QString::fromUtf8(shown.metaObject()->className()) + QStringLiteral(" \"") +
                           shown.windowTitle() + u'"',
                       texts);
    }

    // Reads and closes every modal window as it comes up; the service password is given, so that
    // the installation behind it opens too.
    void watchModalWindows() {
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [this] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown || walked_.contains(shown))
                return;
            walked_.insert(shown);
            walkWindow(*shown);
            if (auto* password = shown->findChild<QLineEdit*>(QStringLiteral("passwd"))) {
                QTest::keyClicks(password, QStringLiteral("7"));
                shown->findChild<QPushButton*>(QStringLiteral("Entra"))->click();
            } else if (auto* dialog = qobject_cast<QDialog*>(shown)) {
                dialog->reject();
            } else {
                shown->close();
            }
        });
        poll->start(10);
    }

    // Chooses the entry, then reads and closes the windows it left open beside the main window.
    void open(const char* entry) {
        SCOPED_TRACE(entry);
        auto* action = window->findChild<QAction*>(QLatin1String(entry));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        walked_.clear();
        action->trigger();
        ASSERT_TRUE(settle());
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown == window.get() || !shown->isVisible() || qobject_cast<QMenu*>(shown))
                continue;
            walkWindow(*shown);
            shown->close();
            ASSERT_TRUE(settle());
        }
    }

    // Connected to the controller, so that "&Assistenza" is served, Yes to every question, so
    // that the windows behind them open, and program 01 in the archive, for the lists to show.
    void startConnected() {
        ServiceFixture::startConnected();
        ASSERT_EQ(storeProgram(window->data(), evenProgram()), QString());
    }

    // The windows read, by class.
    std::map<std::string, int> opened;

private:
    QSet<QWidget*> walked_;
};

TEST_P(Accelerators, NoTwoEntriesOfAMenuOrControlsOfAWindowShareAKey) {
    startConnected();
    InstalledLanguageModule module(QLatin1String(GetParam().module));
    takeLanguageChange();

    walkMenus(QStringLiteral("menu bar"), window->menuBar()->actions());
    walkWindow(*window);
    watchModalWindows();
    // The tare table first: the board keeps its tare per cup until a service window reconfigures
    // it.
    for (const char* entry : {"TabellaTara",
                              "Programma",
                              "DatiBolla",
                              "NuovoProgramma",
                              "ModificaProgramma",
                              "ProgrammiEsporta",
                              "NuovaBolla",
                              "ModificaBolla",
                              "EsportaPerDate",
                              "NuovoProduttore",
                              "ModificaProduttore",
                              "Calibratrice",
                              "ParametriProgramma",
                              "Calibrazione",
                              "ControlloCelle",
                              "Memorizzato",
                              "Encoder",
                              "ControlloTazze",
                              "Oscilloscopio",
                              "MappaErroriPellix",
                              "Informazioni"})
        open(entry);
    // The question box of the program's own, as every question opens it.
    MessageBoxes questions(window.get());
    questions.question(QStringLiteral("?"));

    for (const char* kind : {"TMain", "QMessageBox", "TModDati", "TNewProgram", "TListaProgrammi",
                             "Tpasswd", "TInstallazione", "TParProg", "Texpfiltdata", "TProduttori",
                             "TErr_map", "TAboutBox", "TCalibrazione_Linee", "TTestCelle",
                             "TTestMem", "TTestEncoder", "TTestTazzeVuote", "TTestOscilloscopio"})
        EXPECT_GT(opened[kind], 0) << kind << " was not opened";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, Accelerators,
                         ::testing::Values(Language{"Italian", "ITA"}, Language{"Spanish", "ESO"},
                                           Language{"Portuguese", "PTG"},
                                           Language{"English", "ENG"}, Language{"French", "FRA"},
                                           Language{"German", "DEU"}, Language{"Greek", "ELL"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param.name;
                         });

} // namespace
