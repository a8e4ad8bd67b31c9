#include "FileSettingsStore.h"
#include "ModalWindow.h"
#include "ProgramStore.h"
#include "ProgramWeights.h"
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
#include <sstream>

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
        // A modal window is not always active yet when it is first seen shown, and Tab moves
        // the focus only inside the active window.
        QApplication::setActiveWindow(&window);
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

// Texts from the archive are shown as the characters they hold: markup would be laid out, and an
// image in it opened (a pipe named there would hang the window at every start).
TEST_F(Programs, MarkupInTheArchiveIsShownAsItsCharacters) {
    start();
    ProgramRecord marked = program(QStringLiteral("05"));
    marked.description = QStringLiteral("<b>x</b> <img src=\"/nonexistent.png\">");
    marked.names[0][0] = QStringLiteral("<i>n</i>");
    ASSERT_EQ(storeProgram(window->data(), marked), QString());
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("05"));

    const struct {
        QString label;
        QString text;
    } shown[] = {{QStringLiteral("Panel%1").arg(StatusPanels::kProgram), marked.description},
                 {QStringLiteral("NomeCal1Q1"), marked.names[0][0]}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.label.toStdString());
        const QLabel* label = window->findChild<QLabel*>(s.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), s.text);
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

    // Once as the field is left, once as the program is stored.
    const QString notANumber =
        QStringLiteral("Pesi Qualita 1, calibro 15, peso massimo: \"1x\" non è un numero intero.");
    EXPECT_EQ(boxes.errors, QStringList({notANumber, notANumber}));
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

// A weight typed into the editor (or one the archive already held) goes through the store and
// the download: the value stored, the three digits the controller receives and what the editor
// and the main screen show agree, or the input is refused with a message and nothing is stored
// or sent. The field is the lower bound of calibre 2 of Q1, threshold 2; every line is on Q1.
struct TypedWeight {
    const char* name;
    int step;
    int archived;        // threshold 2 in the archive before
    const char* typed;   // nullptr: the field is saved as loaded
    const char* shown;   // the field before "Salva"
    const char* refused; // the error of "Salva" (and of leaving the field when typed)
    int stored;          // threshold 2 in the archive afterwards
    const char* sent;  // its group in the texts of F2's download; nullptr: the download is refused
    const char* range; // the main screen's range of calibre 1 once the controller runs it
};

void PrintTo(const TypedWeight& row, std::ostream* out) {
    *out << row.name;
}

class TypedProgramWeights : public Programs, public testing::WithParamInterface<TypedWeight> {
protected:
    // The texts of every "F" command written to the controller since the last clearWritten.
    std::vector<std::string> programTexts() {
        std::vector<std::string> texts;
        std::istringstream written(traffic.written(1));
        for (std::string line; std::getline(written, line, '\r');) {
            if (!line.empty() && line[0] == 'F')
                texts.push_back(line.substr(1));
        }
        return texts;
    }

    // "&Modifica" of program 01, with step run inside the editor.
    void editProgram01(const std::function<void(TNewProgram&)>& step) {
        whenShown<TListaProgrammi>(window.get(), [this, step](TListaProgrammi& list) {
            whenShown<TNewProgram>(window.get(), step);
            pick(list, QStringLiteral("01"));
        });
        entry("ModificaProgramma")->trigger();
    }
};

TEST_P(TypedProgramWeights, AreStoredSentAndShownAlikeOrRefused) {
    const TypedWeight& row = GetParam();
    start(QStringLiteral("\"xmoltiply\"=\"%1\"\n").arg(row.step));
    ProgramRecord archived = program(QStringLiteral("01"));
    archived.thresholds[0][1] = QString::number(row.archived);
    ASSERT_EQ(storeProgram(window->data(), archived), QString());
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    const QString field = QStringLiteral("PesoCalMin2Q1");

    editProgram01([&](TNewProgram& editor) {
        if (row.typed)
            typeInto(editor, field, QLatin1String(row.typed));
        EXPECT_EQ(Programs::field(editor, field)->text(), QLatin1String(row.shown));
        if (row.refused) {
            whenShown<TNewProgram>(window.get(), [](TNewProgram& again) { again.reject(); });
        }
        save(editor);
    });
    QStringList refusals;
    if (row.refused) {
        refusals = QStringList(QString::fromUtf8(row.refused));
        if (row.typed)
            refusals.prepend(refusals.first());
    }
    EXPECT_EQ(boxes.errors, refusals);
    EXPECT_EQ(findProgram(window->data(), QStringLiteral("01"))->thresholds[0][1],
              QString::number(row.stored));

    boxes.errors.clear();
    traffic.clearWritten();
    whenShown<TListaProgrammi>(window.get(),
                               [](TListaProgrammi& list) { pick(list, QStringLiteral("01")); });
    press(Qt::Key_F2);
    for (int part = 1; part <= 5; ++part)
        tick();
    if (row.sent) {
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        const std::vector<std::string> texts = programTexts();
        ASSERT_EQ(texts.size(), 4u);
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_EQ(texts[k].find_first_not_of("0123456789"), std::string::npos) << texts[k];
            EXPECT_EQ(texts[k].substr(0, 3), "01" + std::to_string(k));
            EXPECT_EQ(texts[k].substr(6, 3), row.sent) << "line " << k + 1;
        }
        ASSERT_TRUE(queryUntil([&] { return state().currentProgram == 1; }));
        EXPECT_EQ(screenText(QStringLiteral("PesoCal1Q1")), QLatin1String(row.range));
    } else {
        EXPECT_EQ(boxes.errors,
                  QStringList(QStringLiteral("Il programma 01 non viene inviato: la soglia 2 di "
                                             "Qualita 1 vale \"%1\", non un numero da 0 a 999.")
                                  .arg(row.stored)));
        EXPECT_TRUE(programTexts().empty());
        EXPECT_EQ(state().transferActive, 0);
        EXPECT_EQ(controller.programNumber(), 0);
    }

    // Opened again, the editor shows what is stored, whole.
    editProgram01([&](TNewProgram& editor) {
        EXPECT_EQ(Programs::field(editor, field)->text(),
                  editorWeightOf(QString::number(row.stored), row.step));
        editor.reject();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedProgramWeights,
    testing::Values(
        TypedWeight{"NegativeTyped", 0, 60, "-5", "-5",
                    "Pesi Qualita 1, calibro 2, peso minimo: \"-5\" non è compreso tra 0 e 999.",
                    60, "060", "50-60"},
        TypedWeight{"NegativeArchived", 0, -5, nullptr, "-5",
                    "Pesi Qualita 1, calibro 2, peso minimo: \"-5\" non è compreso tra 0 e 999.",
                    -5, nullptr, nullptr},
        TypedWeight{"DecimalTyped", 10, 60, "12.5", "12.5",
                    "Pesi Qualita 1, calibro 2, peso minimo: \"12.5\" non è un numero intero.", 60,
                    "060", "0500-0600"},
        TypedWeight{"RoundedToTheStep", 10, 60, "1234", "1230", nullptr, 123, "123", "0500-1230"},
        TypedWeight{"CappedAt999Steps", 10, 60, "9999", "9990", nullptr, 999, "999", "0500-9990"},
        TypedWeight{"ArchivedBeyondTheCap", 10, 1250, nullptr, "12500",
                    "Pesi Qualita 1, calibro 2, peso minimo: \"12500\" non è compreso tra 0 e "
                    "9990.",
                    1250, nullptr, nullptr},
        TypedWeight{"WideStepUntouched", 20, 520, nullptr, "10400", nullptr, 520, "520",
                    "1000-10400"},
        TypedWeight{"WideStepTyped", 20, 520, "11000", "11000", nullptr, 550, "550", "1000-11000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Quitting before the controller ever answered keeps the program of the run before for the next
// start, rather than the marker of a program not known yet.
TEST_F(Programs, QuitBeforeTheControllerAnsweredKeepsTheProgramToReload) {
    start();
    archive({"01", "05"});
    ASSERT_TRUE(queryUntil([&] { return working(); }));
    bringIntoUse(QStringLiteral("05"));
    window->quit();
    window.reset();

    controller.setPowered(false);
    start();
    ASSERT_EQ(state().currentProgram, RunState::kUnknownProgram);
    ASSERT_EQ(state().programToReload, 5);
    window->quit();
    window.reset();

    controller.setPowered(true);
    start();
    EXPECT_EQ(state().programToReload, 5);
    ASSERT_TRUE(queryUntil([&] { return state().currentProgram == 5; }));
    EXPECT_EQ(controller.programNumber(), 5);
}

} // namespace
