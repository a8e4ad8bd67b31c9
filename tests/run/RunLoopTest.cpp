/*
 * Checks the main window's polling loop against the simulated controller, scanner and reject
 * station. It covers start-up, applied settings, board identification and configuration, end of
 * lot, reject-station answers and errors, service windows, reopened devices and what quit keeps.
 * It also checks the status query every twelfth tick and what suspends or replaces it. Each test
 * starts the window through the fixture, which stops Timer1 so ticks are driven by hand and waited
 * on until their flows end. Tests change the devices' answers under the device's mutex, which the
 * line runners share while the window runs.
 */
#include "InstallString.h"
#include "MainMenu.h"
#include "RunFixture.h"
#include "StatusPanels.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

using RunLoop = RunFixture;

// Reads the text of one status-bar panel, by its StatusPanels index.
QString panel(TMain& window, int n) {
    return window.panels().text(n);
}

// The tests expect this on one tick after the controller answers, and off once it is switched off.
bool workMenuEnabled(TMain& window) {
    return window.findChild<QMenu*>(QStringLiteral("MenuLavorazione"))->menuAction()->isEnabled();
}

TEST_F(RunLoop, StartUpLogsItsStartAndFindsNoPreviousRun) {
    start();
    EXPECT_TRUE(log().contains(" | start KL2\r\n")) << log().constData();
    // A fresh archive has no temporary note, which start-up reports in exactly one information
    // box.
    EXPECT_EQ(boxes.informations, QStringList{QStringLiteral("Bolla temporanea non presente!")});
    EXPECT_EQ(panel(*window, StatusPanels::kMachineState), QStringLiteral("0 - Centralina off "));
    EXPECT_EQ(panel(*window, StatusPanels::kRejectState), QStringLiteral("0-SCARTI off "));
    EXPECT_EQ(state().currentProgram, RunState::kUnknownProgram);
}

TEST_F(RunLoop, AppliedSettingsReachTheScreen) {
    const struct {
        QString lines;
        const char* tickedLanguage;
        bool badCupsShown;
    } cases[] = {{QString(), "Italiano", false},
                 {QStringLiteral("\"v_tazzebad\"=\"si\"\n[HKEY_CURRENT_USER\\Quarvel\\oxr]\n"
                                 "\"langinterface\"=\"uk\"\n"),
                  "Inglese", true}};
    for (const auto& c : cases) {
        // Each start reads into the shared machineSettings, so it is reset to defaults first or
        // the earlier case would carry over.
        machineSettings() = MachineSettings();
        start(c.lines);
        QStringList ticked;
        for (const QAction* entry :
             window->findChild<QMenu*>(QStringLiteral("MenuLingua"))->actions()) {
            if (entry->isChecked())
                ticked << entry->objectName();
        }
        EXPECT_EQ(ticked, QStringList{QLatin1String(c.tickedLanguage)});
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("TazzeSbagliate"))->isVisible(),
                  c.badCupsShown);
        // The window is dropped before the next case builds a new one on the new settings file.
        window.reset();
    }
}

TEST_F(RunLoop, StatusIsQueriedEveryTwelfthTick) {
    start();
    state().tickCount = 1; // as right after a query: the first tick after start-up asks at once
    for (bool powered : {true, false}) {
        controller.setPowered(powered);
        // Ticks 1 to 11 send no query, so the connection still shows the previous power state; the
        // twelfth tick queries and flips it, first to connected, then, with power off, to not
        // connected.
        for (int n = 1; n < 12; ++n) {
            tick();
            ASSERT_EQ(state().connected, !powered) << "tick " << n;
        }
        tick();
        EXPECT_EQ(state().connected, powered);
    }
}

TEST_F(RunLoop, ExchangeOutsideTheLoopSuspendsTheStatusQuery) {
    start();
    // Two whole query periods, 24 ticks, pass in this mode without a status query, so the
    // connection stays false.
    state().serviceMode = RunState::kExchangeOutsideLoop;
    for (int n = 0; n < 24; ++n)
        tick();
    EXPECT_FALSE(state().connected);
    state().serviceMode = 0;
    // With the mode back to 0, a due tick queries and connects.
    queryNow();
    EXPECT_TRUE(state().connected);
}

TEST_F(RunLoop, DownloadSendsOnePartPerTickInPlaceOfTheStatusQuery) {
    start();
    // Four parts, one per tick: the percentage goes 25, 50, 75 and 100.
    window->programStrings() = {"S0", "S1", "S2", "S3"};
    window->startProgramTransfer();
    // The counter sits at the query tick, yet each tick sends a part instead of the status query.
    state().tickCount = 12;
    for (int part = 1; part <= 4; ++part) {
        tick();
        EXPECT_EQ(state().transferPercent, 25 * part);
    }
    EXPECT_EQ(panel(*window, StatusPanels::kProgress),
              QStringLiteral("Trasf.  Programma Kl2 = 100 %"));
    // No status query ran during the transfer.
    EXPECT_FALSE(state().connected);
    // One more tick ends the transfer, and the tick after it queries again.
    tick();
    EXPECT_EQ(state().transferActive, 0);
    tick();
    EXPECT_TRUE(state().connected);
}

TEST_F(RunLoop, ControllerInStateZeroIsConfigured) {
    start();
    queryNow();
    ASSERT_TRUE(state().connected);
    // What the controller holds is exactly the install string, built from the defaults with the
    // install tail.
    EXPECT_EQ(QString::fromStdString(controller.configuration()), machineSettings().installString);
    MachineSettings defaults;
    defaults.withInstallTail = true;
    EXPECT_EQ(machineSettings().installString, buildInstallString(defaults));
    // Configuring a KL3 board is logged.
    EXPECT_TRUE(log().contains(" | init Kl3 board\r\n"));
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(RunLoop, BoardIsIdentifiedInTheCaption) {
    const struct {
        int board;
        const char* version;
        const char* caption;
        bool tareTable;
    } cases[] = {{2, "KL3 SIM 1.00", "Orv Campionatrice / KL3 SIM 1.00 : KL3", true},
                 {3, "KL3 SIM 1.00", "Orv Campionatrice / KL3 SIM 1.00 : KL3-1", true},
                 {1, "KL2 2.0", "Orv Campionatrice / KL2 2.0 : KL2mod", false},
                 {2, "", "Orv Campionatrice : KL3", true}};
    for (const auto& c : cases) {
        // Set before start, so the board's first answer already reports it.
        controller.setBoard(c.board, c.version);
        start();
        // A loaded machine may miss the first answer: the caption comes with the first one.
        queryUntil([&] { return window->windowTitle() == QLatin1String(c.caption); });
        EXPECT_EQ(window->windowTitle(), QLatin1String(c.caption));
        EXPECT_EQ(state().boardCode, c.board);
        EXPECT_EQ(window->menu().tareTable()->isEnabled(), c.tareTable) << c.caption;
        window.reset();
    }
}

// A reload the programs refuse (the archive does not hold the program) is not asked for again
// at every status answer, and is not logged as a reload.
TEST_F(RunLoop, RefusedReloadIsNotAskedAgain) {
    start();
    int reloads = 0;
    // Refuses every reload and counts how often it is asked.
    window->hooks().reloadProgram = [&](int) {
        ++reloads;
        return false;
    };
    // Asks the loop to reload program 7 at a status answer.
    state().programToReload = 7;
    ASSERT_TRUE(queryUntil([&] { return state().machineState.stateCode == "4"; }));
    // The machine reports program 00, so the reload is due.
    ASSERT_EQ(state().machineState.programNumber, "00");
    queryNow();
    // After the refusal the request is dropped, so the extra query does not ask again.
    EXPECT_EQ(state().programToReload, 0);
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(log().contains("reload prog"));
}

TEST_F(RunLoop, MachineStateAndCupRateReachTheStatusBar) {
    start();
    ASSERT_TRUE(queryUntil([&] { return state().machineState.stateCode == "4"; }));
    EXPECT_EQ(panel(*window, StatusPanels::kMachineState), QStringLiteral("4 - Lavorazione"));
    // The rate is shown with a comma as the decimal separator.
    EXPECT_EQ(panel(*window, StatusPanels::kCupRate), QStringLiteral("12,3tz/s"));
    EXPECT_EQ(state().stateDigit, 4);
}

TEST_F(RunLoop, ControllerSwitchedOffIsConfiguredAgainWhenItReturns) {
    start();
    queryNow();
    // The tick after the answer puts the machine's menus on.
    tick();
    ASSERT_TRUE(workMenuEnabled(*window));

    controller.setPowered(false);
    queryNow();
    // Power off: the next query fails and the following tick takes the menus off.
    tick();
    EXPECT_EQ(panel(*window, StatusPanels::kMachineState), QStringLiteral("0 - Centralina off "));
    EXPECT_FALSE(workMenuEnabled(*window));
    EXPECT_FALSE(state().boardIdentified);

    controller.setPowered(true);
    queryNow();
    EXPECT_TRUE(state().boardIdentified);
    EXPECT_EQ(QString::fromStdString(controller.configuration()), machineSettings().installString);
    // The first start-up and the return of power each configure the board once.
    EXPECT_EQ(log().count(" | init Kl3 board\r\n"), 2);
    tick();
    EXPECT_TRUE(workMenuEnabled(*window));
}

TEST_F(RunLoop, EndOfLotIsRequestedOnceForStateFiveTwice) {
    start();
    ASSERT_TRUE(queryUntil([&] { return state().machineState.stateCode == "4"; }));
    controller.endLot();
    queryNow();
    ASSERT_EQ(state().machineState.stateCode, "5");
    // State 5 starts Timer2 with a 13-second interval.
    EXPECT_TRUE(window->timer2().isActive());
    EXPECT_EQ(window->timer2().interval(), 13000);
    // Stopped by hand, so the next check shows that a second state-5 answer does not start it
    // again.
    window->timer2().stop();
    queryNow();
    EXPECT_FALSE(window->timer2().isActive());
}

TEST_F(RunLoop, WithoutRejectStationEndOfLotGoesStraightToTheDelay) {
    // With the reject port set to 99, the window has no reject station.
    start(QStringLiteral("\"porta_scarti\"=\"99\"\n"));
    EXPECT_EQ(window->rejectStation(), nullptr);
    state().endLotRequest = true;
    tick();
    EXPECT_TRUE(window->timer2().isActive());
    // The request is consumed on the same tick that starts the delay.
    EXPECT_FALSE(state().endLotRequest);
}

TEST_F(RunLoop, ScannedBarcodeReachesTheList) {
    start();
    scanner.scan("8001234567890");
    auto* list = window->findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);
    // Ticks with short sleeps for up to 6 s, since the code arrives through the scanner's line in
    // its own time.
    while (list->toPlainText().isEmpty() && std::chrono::steady_clock::now() < deadline) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(list->toPlainText(), QStringLiteral("8001234567890"));
}

// The station on its pseudo-terminal answers within milliseconds; on a loaded machine an
// answer may still miss its time-out, and the tests with the station tick until it answered.
TEST_F(RunLoop, RejectStationStateAndWeightInGrams) {
    start();
    // Index 69 stays 0 until the station's weight has arrived.
    ASSERT_TRUE(tickUntil([&] { return state().gradeTotals[69] != 0; }));
    EXPECT_EQ(panel(*window, StatusPanels::kRejectState), QStringLiteral("3 - ass. tara"));
    EXPECT_EQ(state().rejectDecimals, 2);
    EXPECT_EQ(state().gradeTotals[69], 12340);
}

TEST_F(RunLoop, DecimalsAreAskedAgainUntilTheStationAnswers) {
    std::string decimals;
    {
        std::lock_guard lock(rejectMutex);
        // The decimals answer is swapped for an error answer, and the original is kept to be put
        // back.
        decimals = std::exchange(reject.answers['D'], "E14");
    }
    start();
    tick();
    // Without decimals, no weight is stored.
    EXPECT_EQ(state().gradeTotals[69], 0);
    {
        std::lock_guard lock(rejectMutex);
        reject.answers['D'] = decimals;
    }
    ASSERT_TRUE(tickUntil([&] { return state().gradeTotals[69] != 0; }));
    EXPECT_EQ(state().rejectDecimals, 2);
    EXPECT_EQ(state().gradeTotals[69], 12340);
}

TEST_F(RunLoop, FailedWeightQueryShowsTheRejectError) {
    start();
    {
        std::lock_guard lock(rejectMutex);
        // With no T answer, the weight query fails.
        reject.answers.erase('T');
    }
    ASSERT_TRUE(tickUntil([&] { return state().rejectCycleOn > 0; }));
    // A failed weight query shows the reject error panel and leaves the total at 0.
    EXPECT_EQ(panel(*window, StatusPanels::kRejectState), QStringLiteral("? - errore scarti "));
    EXPECT_EQ(state().gradeTotals[69], 0);
}

TEST_F(RunLoop, TickIsNotStartedAgainWhileItsBoxIsUp) {
    start();
    {
        std::lock_guard lock(rejectMutex);
        // A P answer with the cycle off and no M answer makes the tick raise the cycle-on error
        // box.
        reject.answers['P'] = "---050120"
                              "0"
                              "0";
        reject.answers.erase('M');
    }
    int nestedTicksThatRan = 0;
    // A nested tick is fired while the box is up; a change in tickCount would show that it ran.
    boxes.whileInformationIsUp = [&] {
        const int before = state().tickCount;
        window->onTick();
        nestedTicksThatRan += state().tickCount != before;
    };
    boxes.informations.clear();
    tick();
    EXPECT_EQ(boxes.informations, QStringList{QStringLiteral("errore ciclo on scarti")});
    EXPECT_EQ(nestedTicksThatRan, 0);
}

// A station that keeps its cycle off and refuses "M" is reported once, not at every tick (a
// box at every tick leaves the operator closing boxes while nothing is polled); it is reported
// again when its cycle goes off after having been on.
TEST_F(RunLoop, CycleOffIsReportedOncePerEpisode) {
    const std::string cycleOff = "---050120"
                                 "0"
                                 "0";
    {
        std::lock_guard lock(rejectMutex);
        reject.answers['P'] = cycleOff;
        reject.answers.erase('M');
    }
    start();
    ASSERT_TRUE(tickUntil(
        [&] { return boxes.informations.count(QStringLiteral("errore ciclo on scarti")) == 1; }));
    // With the counter set as right after a query, 50 ticks hold queries at ticks 12, 24, 36 and
    // 48.
    state().tickCount = 1;
    traffic.clearWritten();
    for (int n = 0; n < 50; ++n)
        tick();
    EXPECT_EQ(boxes.informations.count(QStringLiteral("errore ciclo on scarti")), 1);
    EXPECT_EQ(QString::fromStdString(traffic.written(1)).count(QStringLiteral("A0\r")), 4)
        << "ticks 12, 24, 36 and 48";

    // Cycle on, then off again: the off after an on is a new episode and is reported once more,
    // two boxes in all.
    for (const int cycle : {1, 0}) {
        {
            std::lock_guard lock(rejectMutex);
            reject.answers['P'] = "---050120" + std::to_string(cycle) + "0";
        }
        // A loaded machine may let the station's answer miss its time; it is asked again.
        ASSERT_TRUE(tickUntil([&] { return state().rejectCycleOn == cycle; }));
    }
    EXPECT_EQ(boxes.informations.count(QStringLiteral("errore ciclo on scarti")), 2);
}

// Service windows are fed for their own modes 1-6 only; 99, an exchange outside the tick, feeds
// nothing and queries nothing.
TEST_F(RunLoop, ServiceWindowIsFedOnlyForItsOwnModes) {
    start();
    std::vector<int> fed;
    // Records each mode the window is fed for.
    window->hooks().feedServiceWindow = [&](int mode) -> QCoro::Task<> {
        fed.push_back(mode);
        co_return;
    };
    // The exchange mode and 0 feed nothing; only 3 and 6 reach the hook.
    for (const int mode : {RunState::kExchangeOutsideLoop, 3, 6, 0}) {
        state().serviceMode = mode;
        tick();
    }
    EXPECT_EQ(fed, (std::vector<int>{3, 6}));
}

TEST_F(RunLoop, ArchiveIsOpenBeforeTheListsAreLoaded) {
    bool openForLists = false;
    start({}, [&](TMain& main) {
        // Runs during start-up and records whether the archive was already open.
        main.hooks().loadLists = [&] { openForLists = main.data().isOpen(); };
    });
    EXPECT_TRUE(openForLists);
}

// Settings that could not all be read leave the machine unconfigured: the defaults standing in
// for them would replace its calibration. The operator still follows the machine, the status
// bar and the log say why, and nothing overwrites the stored values.
TEST_F(RunLoop, SettingsReadIncompletelyNeverReachTheMachine) {
    // The value x for numlinee cannot be read as a number, so the settings are read incompletely.
    const QString stored = QStringLiteral("\"numlinee\"=\"x\"\n\"numtazze\"=\"250\"\n"
                                          "\"kpeso1\"=\"1234\"\n");
    start(stored);
    ASSERT_FALSE(boxes.errors.isEmpty());
    // Two queries: the controller answers and is followed, but neither query sends the
    // configuration.
    queryNow();
    queryNow();
    EXPECT_TRUE(state().connected);
    EXPECT_EQ(controller.configuration(), "");
    EXPECT_EQ(traffic.written(1).find("-3"), std::string::npos) << "no tare delay either";
    EXPECT_EQ(panel(*window, StatusPanels::kProgress),
              QStringLiteral("Impostazioni incomplete: centralina non configurata"));
    // Logged once across both queries, not at every answer.
    EXPECT_EQ(log().count("configurazione non inviata, impostazioni incomplete: "), 1);

    // The file is compared byte for byte before and after a save, which must refuse.
    QFile file(QDir::current().filePath(QStringLiteral("settings.reg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    FileSettingsStore store(file.fileName());
    EXPECT_FALSE(saveSettings(machineSettings(), store, QDir::currentPath()).ok());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// New installation settings: the devices are opened again on the ports they name. A port that
// will not open is reported and its link left out; the controller is configured and zeroed at
// its next answer, and the program it reports is shown again.
TEST_F(RunLoop, DevicesAreOpenedAgainOnTheNewPorts) {
    start();
    queryNow();
    ASSERT_TRUE(state().connected);
    machineSettings().porta_com = 9; // no COM9 on this machine
    // waitFor runs the reopening coroutine until it ends.
    QCoro::waitFor(window->reopenDevices());
    EXPECT_EQ(window->controller(), nullptr);
    // Only the controller's port failed; the reject station is opened again.
    EXPECT_NE(window->rejectStation(), nullptr);
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral(
                                "Com non disponibile nel computer, il programma terminera!")});
    EXPECT_FALSE(state().connected);
    // With the link gone, the program in use is unknown again.
    EXPECT_EQ(state().currentProgram, RunState::kUnknownProgram);

    machineSettings().porta_com = 1;
    QCoro::waitFor(window->reopenDevices());
    ASSERT_NE(window->controller(), nullptr);
    traffic.clearWritten();
    queryNow();
    EXPECT_TRUE(state().connected);
    const std::string sent = traffic.written(1);
    // The next answer brings both the configuration and the zeroing command.
    EXPECT_NE(sent.find("C" + machineSettings().installString.toStdString() + "\r"),
              std::string::npos)
        << sent;
    EXPECT_NE(sent.find("Z\r"), std::string::npos) << sent;
}

TEST_F(RunLoop, QuitKeepsTheProgramInUseForTheNextStart) {
    start();
    state().currentProgram = 5;
    // Quit logs the stop and stores the current state in the archive.
    window->quit();
    EXPECT_TRUE(log().contains(" | Stop Kl2\r\n"));
    window.reset();

    // A separate archive module reads back what quit stored.
    TDataModule1 archive;
    ASSERT_TRUE(archive.openUserDatabase()) << archive.lastError().toStdString();
    const CurrentStateRead kept = archive.loadCurrentState();
    ASSERT_EQ(kept.lookup, StateLookup::Found);
    EXPECT_EQ(kept.state.program, 5);
}

} // namespace
