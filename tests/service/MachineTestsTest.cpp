/*
 * Tests the machine-test service windows (load cells, stored net, encoder and empty-cup check) and
 * the guard that keeps each of them shut while the controller is off. Each fixture test starts the
 * main window against the simulated controller with ServiceFixture and opens a window from its
 * menu entry. It then checks the service mode in the run state, the commands read through sent(),
 * which returns only the bytes written since its previous call, the edits' texts and the recorded
 * boxes. Tests that loop over settings end each pass with window.reset(), so the next
 * startConnected builds a window from the new settings.
 */
#include "ServiceFixture.h"
#include "UpDown.h"
#include "tstmem.h"

#include <QRegularExpression>

namespace {

using MachineTests = ServiceFixture;

// Builds one settings line in the quoted key=value form that startConnected prepends its own line
// to; for example, 2 gives "xmoltiply"="2" followed by a newline.
QString multiplierSetting(int multiplier) {
    return QStringLiteral("\"xmoltiply\"=\"%1\"\n").arg(multiplier);
}

// The search is unanchored, so callers put ^ and $ in the pattern when the whole text must fit:
// "^\\d{4}$" accepts "0047" but rejects " 47".
bool matches(const QString& text, const char* pattern) {
    return QRegularExpression(QLatin1String(pattern)).match(text).hasMatch();
}

TEST_F(MachineTests, LoadCellsAreReadAtEveryTickInTheOperatorsUnit) {
    // With 0 the divisor below is 1, so any reading passes the modulo check; with 2 the reading
    // shown must be even.
    for (const int multiplier : {0, 2}) {
        SCOPED_TRACE(multiplier);
        startConnected(multiplierSetting(multiplier));
        choose("ControlloCelle");
        QWidget* cells = serviceWindow("TestCelle");
        ASSERT_TRUE(cells->isVisible());
        EXPECT_EQ(state().serviceMode, 1);
        // Drains the bytes sent on opening, so the next sent() holds only what one tick sends.
        sent();
        tick();
        EXPECT_EQ(sent(), "Q\r");
        // Line 1 carries a cup; line 3 is not on this machine and reads 0.
        const QString line1 = text("Cella1");
        EXPECT_TRUE(matches(line1, "^\\d{4}$")) << line1.toStdString();
        EXPECT_NE(line1, "0000");
        // A multiplier of 2 or more is itself the divisor, and anything lower gives 1; with 2, a
        // reading of "0104" gives 104 % 2 == 0.
        EXPECT_EQ(line1.toInt() % (multiplier >= 2 ? multiplier : 1), 0);
        EXPECT_EQ(text("Cella3"), "0000");
        escape(cells);
        EXPECT_EQ(state().serviceMode, 0);
        // After Escape, a tick must send nothing: readings stop with the window.
        tick();
        EXPECT_EQ(sent(), "");
        // Destroys the main window so that the next pass starts from its own settings.
        window.reset();
    }
}

// Each reading waits over a second for a controller that is off; one box says so, not one per
// tick, until the controller answers again.
TEST_F(MachineTests, LoadCellsTellOnceWhileTheControllerIsOff) {
    startConnected();
    choose("ControlloCelle");
    QWidget* cells = serviceWindow("TestCelle");
    ASSERT_TRUE(cells->isVisible());
    const QString noAnswer = QStringLiteral("Il comando Q non ha ricevuto una risposta corretta");
    // The simulated controller is shared with another thread, so each change to it holds
    // controllerMutex.
    const auto power = [this](bool on) {
        std::lock_guard lock(controllerMutex);
        controller.setPowered(on);
    };
    const auto readings = [this](int count) {
        for (int i = 0; i < count; ++i)
            tick();
    };
    // Two episodes show that the box comes back after a good answer: three failing ticks raise the
    // count to the episode number and no higher.
    for (int episode = 1; episode <= 2; ++episode) {
        SCOPED_TRACE(episode);
        power(false);
        readings(3);
        EXPECT_EQ(boxes.errors.size(), episode);
        EXPECT_EQ(boxes.errors.last(), noAnswer);
        power(true);
        // Marks the field so that the wait below can tell when a fresh reading has replaced it.
        edit(QStringLiteral("Cella1"))->setText(QStringLiteral("----"));
        ASSERT_TRUE(tickUntil([&] { return text("Cella1") != "----"; }));
        EXPECT_EQ(boxes.errors.size(), episode);
    }
    escape(cells);
}

// The window closed and opened again while a reading of the last opening still waits: that
// reading's failure, untold as the last opening had said it, must not silence the new one.
TEST_F(MachineTests, LoadCellsOpenedAgainTellOnceMoreWhileAnOldReadingWaits) {
    startConnected();
    choose("ControlloCelle");
    QWidget* cells = serviceWindow("TestCelle");
    const auto power = [this](bool on) {
        std::lock_guard lock(controllerMutex);
        controller.setPowered(on);
    };
    // The first failed reading after opening shows the one box this opening gets.
    power(false);
    tick();
    ASSERT_EQ(boxes.errors.size(), 1);
    power(true);
    {
        std::lock_guard lock(controllerMutex);
        // The simulation keeps its answer to the next Q, so the reading started below stays
        // waiting.
        controller.holdAnswer("Q");
    }
    // Starts one reading directly, without tick(); the wait that follows confirms the controller
    // is holding that reading's answer.
    window->onTick();
    ASSERT_TRUE(QTest::qWaitFor([this] {
        std::lock_guard lock(controllerMutex);
        return controller.holdingAnswer();
    }));
    // Closed and reopened without settle(), so the held reading is still pending when the new
    // opening begins.
    QTest::keyClick(cells, Qt::Key_Escape);
    ASSERT_FALSE(cells->isVisible());
    window->findChild<QAction*>(QStringLiteral("ControlloCelle"))->trigger();
    ASSERT_TRUE(cells->isVisible());
    // Switching off drops the held answer: the old reading fails, and so does the next.
    power(false);
    // settle() lets the old reading fail, and the count stays 1 because that failure goes untold;
    // the new opening's first tick then raises it to 2.
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxes.errors.size(), 1);
    tick();
    EXPECT_EQ(boxes.errors.size(), 2);
    escape(cells);
}

// When the controller streams "   0", the field keeps what it shows. A nonzero value with
// multiplier 0 is shown as streamed. With multiplier 2 it is doubled and zero-padded: 52 becomes
// "0104".
TEST(StoredNet, TareFieldKeepsWhatItShowsWhileTheControllerHasNoTare) {
    const struct {
        const char* streamed;
        const char* shown;
        int multiplier;
        const char* after;
    } cases[] = {{"   0", "  47", 0, "  47"},
                 {"  52", "  47", 0, "  52"},
                 {"   0", "  94", 2, "  94"},
                 {"  52", "  94", 2, "0104"}};
    for (const auto& c : cases)
        EXPECT_EQ(tareShown(c.streamed, QLatin1String(c.shown), c.multiplier),
                  QLatin1String(c.after))
            << "\"" << c.streamed << "\" over \"" << c.shown << "\", multiplier " << c.multiplier;
}

TEST_F(MachineTests, StoredNetShowsTheMeanTareThenEachCupsOwn) {
    startConnected();
    choose("Memorizzato");
    QWidget* storedNet = serviceWindow("TestMem");
    ASSERT_TRUE(storedNet->isVisible());
    EXPECT_EQ(state().serviceMode, 2);
    // Opening sends both an R and an S command, in either order.
    const std::string opening = sent();
    EXPECT_NE(opening.find("R\r"), std::string::npos);
    EXPECT_NE(opening.find("S\r"), std::string::npos);
    // The mean tare the controller keeps for line 1, read at opening; none on line 3, which this
    // machine does not have.
    EXPECT_TRUE(matches(text("Tara1"), "^ *[1-9]\\d*$")) << text("Tara1").toStdString();
    EXPECT_EQ(text("Tara3"), "   0");

    // Waits until cup 2 is neither the blank "0000" nor the zero "   0", that is, until a real cup
    // has been streamed.
    ASSERT_TRUE(tickUntil([&] { return text("Ntazza2") != "0000" && text("Ntazza2") != "   0"; }));
    for (const char* name : {"Ntazza1", "Tara1", "Netto1", "Ntazza2", "Tara2", "Netto2"})
        EXPECT_TRUE(matches(text(QLatin1String(name)), "^ *\\d+$") &&
                    text(QLatin1String(name)).size() == 4)
            << name << " \"" << text(QLatin1String(name)).toStdString() << "\"";
    EXPECT_NE(text("Tara2"), "   0");
    EXPECT_EQ(text("Ntazza3"), "   0");
    escape(storedNet);
    EXPECT_EQ(sent().back(), kEsc);
    EXPECT_EQ(state().serviceMode, 0);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(MachineTests, EncoderValuesShowRightAlignedInFourCharacters) {
    startConnected();
    choose("Encoder");
    QWidget* encoder = serviceWindow("TestEncoder");
    ASSERT_TRUE(encoder->isVisible());
    EXPECT_EQ(state().serviceMode, 4);
    // The turn counter stays empty until the first reading arrives.
    EXPECT_EQ(text("NGiro"), "");
    ASSERT_TRUE(tickUntil([&] { return text("Valore") != "" && text("Valore") != "   0"; }));
    // The turn counter comes in three characters and is shown in four like the rest.
    for (const char* name :
         {"NGiro", "Valore", "Errore1", "Errore2", "Errore3", "Errore4", "Errore5"})
        EXPECT_TRUE(matches(text(QLatin1String(name)), "^ *\\d+$") &&
                    text(QLatin1String(name)).size() == 4)
            << name << " \"" << text(QLatin1String(name)).toStdString() << "\"";
    sent();
    escape(encoder);
    // Closing sends exactly one Escape and nothing else.
    EXPECT_EQ(sent(), "\x1b");
    EXPECT_EQ(state().serviceMode, 0);
}

// The shown limit and the lowest value follow the multiplier, but the command always goes out in
// controller units. With 2, "20" is sent as N010 and "002" as N001.
TEST_F(MachineTests, EmptyCupLimitGoesOutInTheControllersUnits) {
    const struct {
        int multiplier;
        const char* opening;
        const char* lowest; // the spinner at 1
        const char* deviation;
    } cases[] = {{0, "010", "001", "^[+-]\\d{3}$"}, {2, "20", "002", "^[+-]\\d*[02468]$"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        startConnected(multiplierSetting(c.multiplier));
        choose("ControlloTazze");
        QWidget* emptyCups = serviceWindow("TestTazzeVuote");
        ASSERT_TRUE(emptyCups->isVisible());
        EXPECT_EQ(boxes.questions.last(), "Verificare che la macchina sia vuota, premere Sì per "
                                          "eseguire il controllo delle tazze vuote.");
        EXPECT_EQ(state().serviceMode, 5);
        EXPECT_EQ(text("LimiteGr"), QLatin1String(c.opening));
        sent();
        click("Inizio", emptyCups);
        // Start sends N followed by the limit in three digits and a CR.
        EXPECT_EQ(sent(), "N010\r");

        // Down to a limit that the noise of sound cups exceeds, and started again.
        auto* spinner = emptyCups->findChild<UpDown*>(QStringLiteral("UpDown1"));
        // Nine steps down take the limit from 10 to 1 controller units.
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(spinner, Qt::Key_Down);
        EXPECT_EQ(text("LimiteGr"), QLatin1String(c.lowest));
        click("Inizio", emptyCups);
        // The Escape that precedes N stops the check already running before the new one starts.
        EXPECT_EQ(sent(), "\x1bN001\r");
        ASSERT_TRUE(tickUntil([&] { return !text("NTazza1").isEmpty(); }));
        EXPECT_TRUE(matches(text("NTazza1"), "^\\d{4}$")) << text("NTazza1").toStdString();
        EXPECT_TRUE(matches(text("Valore1"), c.deviation)) << text("Valore1").toStdString();

        escape(emptyCups);
        EXPECT_EQ(sent().back(), kEsc);
        EXPECT_EQ(state().serviceMode, 0);
        // Both the start and the end of the check are written to the log.
        EXPECT_TRUE(log().contains(" | iniz controllo tazze\r\n"));
        EXPECT_TRUE(log().contains(" | fine controllo tazze\r\n"));
        window.reset();
    }
}

TEST_F(MachineTests, NoWindowOpensWhileTheControllerIsOff) {
    startConnected();
    const struct {
        const char* entry;
        const char* window;
    } windows[] = {{"Calibrazione", "Calibrazione_Linee"},
                   {"ControlloCelle", "TestCelle"},
                   {"Memorizzato", "TestMem"},
                   {"Encoder", "TestEncoder"},
                   {"ControlloTazze", "TestTazzeVuote"},
                   {"Oscilloscopio", "TestOscilloscopio"}};
    // Only the run state is marked disconnected; the simulated controller stays powered.
    state().connected = false;
    sent();
    for (const auto& w : windows) {
        // Cleared for each entry, so each entry must produce exactly one box on its own.
        boxes.errors.clear();
        choose(w.entry);
        EXPECT_EQ(boxes.errors,
                  QStringList{QStringLiteral("La centralina è spenta, accenderla per favore!")})
            << w.entry;
        EXPECT_FALSE(serviceWindow(w.window)->isVisible()) << w.entry;
        EXPECT_EQ(state().serviceMode, 0) << w.entry;
    }
    // None of the six refusals sends anything to the controller.
    EXPECT_EQ(sent(), "");
}

} // namespace
