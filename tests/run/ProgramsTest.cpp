#include "FileSettingsStore.h"
#include "ModalWindow.h"
#include "ProgramStore.h"
#include "RunFixture.h"
#include "StatusPanels.h"
#include "kl2np.h"
#include "kl2pprog.h"
#include "kl2slprg.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Failures name the program by what tells programs apart, not by its bytes.
static void PrintTo(const ProgramRecord& program, std::ostream* out) {
    *out << program.code.toStdString() << " \"" << program.description.toStdString() << "\" Q1 "
         << program.thresholds[0][0].toStdString() << "-" << program.thresholds[0][15].toStdString()
         << ", first name " << program.names[0][0].toStdString();
}

namespace {

// The run with programs in its archive, chosen, edited and deleted as the operator does it.
class Programs : public RunFixture {
protected:
    // Q1 thresholds rising from `first` by 10; calibre names "<code>-<c>".
    static ProgramRecord program(const QString& code, int first = 50) {
        ProgramRecord p;
        p.code = code;
        p.description = QStringLiteral("Programma ") + code;
        for (int i = 0; i < kProgramThresholds; ++i)
            p.thresholds[0][i] = QString::number(first + 10 * i);
        for (int c = 0; c < kProgramCalibres; ++c)
            p.names[0][c] = code + QLatin1Char('-') + QString::number(c + 1);
        return p;
    }

    void archive(const QStringList& codes) {
        for (const QString& code : codes)
            ASSERT_EQ(storeProgram(window->data(), program(code)), QString());
    }

    QStringList archivedCodes() {
        QStringList codes;
        for (const ProgramEntry& entry : programList(window->data()))
            codes << entry.code;
        return codes;
    }

    QAction* entry(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }

    QString screenText(const QString& name) {
        return window->centralWidget()->findChild<QLabel*>(name)->text();
    }

    // Clicks the line of the program with this code in the list that is up.
    static void pick(TListaProgrammi& list, const QString& code) {
        auto* lines = list.findChild<QListWidget*>(QStringLiteral("ListaBox"));
        const QList<QListWidgetItem*> found =
            lines->findItems(code + QStringLiteral("  "), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << code.toStdString();
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {},
                          lines->visualItemRect(found.first()).center());
    }

    static QLineEdit* field(QWidget& window, const QString& name) {
        return window.findChild<QLineEdit*>(name);
    }

    static void typeInto(QWidget& window, const QString& name, const QString& text) {
        QLineEdit* edit = field(window, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static void save(QWidget& window) {
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
    }

    void press(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key);
    }

    // F2, the program chosen from the list, and the four ticks of the download.
    void chooseWithF2(const QString& code) {
        whenShown<TListaProgrammi>(window.get(),
                                   [code](TListaProgrammi& list) { pick(list, code); });
        press(Qt::Key_F2);
        ASSERT_EQ(state().transferActive, 1);
        for (int part = 1; part <= 5; ++part)
            tick();
    }

    void bringIntoUse(const QString& code) {
        chooseWithF2(code);
        ASSERT_TRUE(queryUntil([&] { return state().currentProgram == programNumber(code); }));
    }

    bool working() { return state().machineState.stateCode == "4"; }
};

TEST_F(Programs, ProgramChosenWithF2GoesOutOnFourTicksAndIsShown) {
    const struct {
        const char* settings;
        const char* range;
    } cases[] = {{"", "50-60"}, {"\"xmoltiply\"=\"10\"\n", "0500-0600"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        controller.setPowered(false);
        controller.setPowered(true);
        start(QLatin1String(c.settings));
        // A gap in the codes: program 05 is the third in the list.
        archive({"01", "02", "05"});
        ASSERT_TRUE(queryUntil([&] { return working(); }));
        ASSERT_EQ(state().currentProgram, 0);

        whenShown<TListaProgrammi>(window.get(), [](TListaProgrammi& list) {
            EXPECT_EQ(list.windowTitle(), QStringLiteral(" Caricamento Programma "));
            pick(list, QStringLiteral("05"));
        });
        press(Qt::Key_F2);
        EXPECT_EQ(window->programStrings()[0].substr(0, 9), "050050060");
        for (int part = 1; part <= 4; ++part) {
            EXPECT_EQ(controller.programNumber(), 0) << "before part " << part;
            tick();
            EXPECT_EQ(state().transferPercent, 25 * part);
        }
        EXPECT_EQ(controller.programNumber(), 5);
        EXPECT_EQ(window->panels().text(StatusPanels::kProgress),
                  QStringLiteral("Trasf.  Programma Kl2 = 100 %"));
        tick();
        EXPECT_EQ(state().transferActive, 0);

        ASSERT_TRUE(queryUntil([&] { return state().currentProgram == 5; }));
        EXPECT_EQ(window->panels().text(StatusPanels::kProgram), QStringLiteral("Programma 05"));
        EXPECT_EQ(screenText(QStringLiteral("NomeCal1Q1")), QStringLiteral("05-1"));
        EXPECT_EQ(screenText(QStringLiteral("PesoCal1Q1")), QLatin1String(c.range));
        EXPECT_EQ(screenText(QStringLiteral("PesoCal1Q2")), QString());
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        window.reset();
    }
}

TEST_F(Programs, ProgramInUseCannotBeDeletedAndAnotherIsDeletedAlone) {
    start();
    archive({"01", "02", "05"});
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("05"));
    for (const char* code : {"05", "02"}) {
        whenShown<TListaProgrammi>(window.get(), [code](TListaProgrammi& list) {
            EXPECT_EQ(list.windowTitle(), QStringLiteral(" Cancella Programma "));
            pick(list, QLatin1String(code));
        });
        entry("CancellaProgramma")->trigger();
    }
    EXPECT_EQ(boxes.errors,
              QStringList{"Il programma è quello corrente; non è possibile cancellarlo!"});
    EXPECT_EQ(archivedCodes(), QStringList({"01", "05"}));
    EXPECT_EQ(window->findChild<TListaProgrammi*>()->windowTitle(),
              QStringLiteral("Lista Programmi"));
}

// With a gap in the codes the program in use is still found by its number, not its position.
TEST_F(Programs, ProgramInUseIsSentAgainAfterARestart) {
    start();
    archive({"01", "02", "05"});
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("05"));
    window->quit();
    window.reset();

    controller.setPowered(false);
    controller.setPowered(true);
    start();
    ASSERT_EQ(state().programToReload, 5);
    ASSERT_TRUE(queryUntil([&] { return state().currentProgram == 5; }));
    EXPECT_EQ(controller.programNumber(), 5);
    EXPECT_TRUE(log().contains(" | reload prog (5)\r\n"));
}

TEST_F(Programs, ProgramMissingFromTheArchiveIsNotReloaded) {
    start();
    archive({"01", "02", "05"});
    // Something else was loaded last: none of it may go out as program 03.
    ASSERT_TRUE(loadProgram(window->data(), QStringLiteral("05")));
    state().programToReload = 3;
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    for (int tick = 0; tick < 6; ++tick)
        queryNow();
    EXPECT_EQ(controller.programNumber(), 0);
    EXPECT_EQ(state().transferActive, 0);
    EXPECT_EQ(state().programToReload, 0);
    EXPECT_TRUE(log().contains(
        "reload prog (3): Il programma 03 non è nell'archivio programmi: non viene caricato."));
}

TEST_F(Programs, ProgramChangeReportedWhileEditingLeavesTheEditorAlone) {
    start();
    archive({"01"});
    ASSERT_EQ(storeProgram(window->data(), program(QStringLiteral("02"), 80)), QString());
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("01"));
    // The controller gets program 02; the run learns it only at the next status answer.
    chooseWithF2(QStringLiteral("02"));
    ASSERT_EQ(state().currentProgram, 1);

    whenShown<TListaProgrammi>(window.get(), [this](TListaProgrammi& list) {
        whenShown<TNewProgram>(window.get(), [this](TNewProgram& editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modifica programma N. 1"));
            typeInto(editor, QStringLiteral("NomeCal1Q1"), QStringLiteral("EDIT"));
            queryNow();
            EXPECT_EQ(state().currentProgram, 2);
            whenShown<TNewProgram>(window.get(), [](TNewProgram& again) {
                ADD_FAILURE() << "the editor came back with " << again.code().toStdString();
                again.reject();
            });
            save(editor);
        });
        pick(list, QStringLiteral("01"));
    });
    entry("ModificaProgramma")->trigger();

    ProgramRecord expected = program(QStringLiteral("01"));
    expected.names[0][0] = QStringLiteral("EDIT");
    EXPECT_EQ(findProgram(window->data(), QStringLiteral("01")), expected);
    EXPECT_EQ(findProgram(window->data(), QStringLiteral("02")), program(QStringLiteral("02"), 80));
    EXPECT_EQ(screenText(QStringLiteral("NomeCal1Q1")), QStringLiteral("02-1"));
    EXPECT_EQ(screenText(QStringLiteral("PesoCal1Q1")), QStringLiteral("80-90"));
}

TEST_F(Programs, StoreThatWouldLoseSomethingGoesBackToTheEditor) {
    start();
    archive({"03"});
    whenShown<TNewProgram>(window.get(), [this](TNewProgram& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modifica programma N. 1"));
        typeInto(editor, QStringLiteral("codprog"), QStringLiteral("3"));
        typeInto(editor, QStringLiteral("NomeProgramma"), QStringLiteral("Pere"));
        for (int c = 1; c <= kProgramCalibres; ++c) {
            typeInto(editor, QStringLiteral("NomeCal%1Q1").arg(c), QStringLiteral("P%1").arg(c));
            typeInto(editor, QStringLiteral("PesoCalMin%1Q1").arg(c), QString::number(100 + c));
        }
        typeInto(editor, QStringLiteral("PesoCalMax15Q1"), QStringLiteral("1x"));
        whenShown<TNewProgram>(window.get(), [this](TNewProgram& again) {
            EXPECT_EQ(field(again, QStringLiteral("NomeProgramma"))->text(), "Pere");
            typeInto(again, QStringLiteral("PesoCalMax15Q1"), QStringLiteral("200"));
            whenShown<TNewProgram>(window.get(), [this](TNewProgram& third) {
                boxes.answer = true;
                save(third);
            });
            save(again);
        });
        save(editor);
    });
    entry("NuovoProgramma")->trigger();

    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral(
                                "Pesi Qualita 1, calibro 15, peso massimo: \"1x\" non è un "
                                "numero intero.")});
    EXPECT_EQ(boxes.questions, QStringList({"Il programma 03 esiste già: vuoi sostituirlo con "
                                            "questo?",
                                            "Il programma 03 esiste già: vuoi sostituirlo con "
                                            "questo?"}));
    const std::optional<ProgramRecord> stored = findProgram(window->data(), QStringLiteral("03"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->description, QStringLiteral("Pere"));
    EXPECT_EQ(stored->thresholds[0][0], QStringLiteral("101"));
    EXPECT_EQ(stored->thresholds[0][15], QStringLiteral("200"));
}

TEST_F(Programs, F6ChangesTheProgramInUseAndSendsItAgain) {
    start();
    archive({"01", "04"});
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("04"));
    EXPECT_FALSE(entry("ModificaPU")->isEnabled());
    whenShown<TNewProgram>(window.get(), [](TNewProgram& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modifica programma N. 4"));
        EXPECT_TRUE(field(editor, QStringLiteral("codprog"))->isReadOnly());
        typeInto(editor, QStringLiteral("PesoCalMin1Q1"), QStringLiteral("040"));
        save(editor);
    });
    press(Qt::Key_F6);

    EXPECT_EQ(findProgram(window->data(), QStringLiteral("04"))->thresholds[0][0],
              QStringLiteral("40"));
    EXPECT_EQ(state().transferActive, 1);
    EXPECT_EQ(window->programStrings()[0].substr(0, 6), "040040");
}

TEST_F(Programs, ParametersAreSavedAndTheTotalsReadAgain) {
    start();
    int totalsRead = 0;
    window->hooks().collectTotals = [&]() -> QCoro::Task<> {
        // Read outside the tick: the status query keeps off the line meanwhile.
        EXPECT_EQ(state().serviceMode, RunState::kExchangeOutsideLoop);
        ++totalsRead;
        co_return;
    };
    whenShown<TParProg>(window.get(), [](TParProg& parameters) {
        auto* copies = parameters.findChild<QComboBox*>(QStringLiteral("NumCopie"));
        EXPECT_EQ(copies->currentText(), QStringLiteral("1"));
        copies->setCurrentIndex(8);
        save(parameters);
    });
    entry("ParametriProgramma")->trigger();
    ASSERT_TRUE(settle());

    EXPECT_EQ(totalsRead, 1);
    EXPECT_EQ(state().serviceMode, 0);
    MachineSettings saved;
    FileSettingsStore store(
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("settings.reg")));
    ASSERT_TRUE(loadSettings(saved, store).ok());
    EXPECT_EQ(saved.ncopie, 9);
}

} // namespace
