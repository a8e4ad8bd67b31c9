#pragma once

#include "Controller.h"
#include "FileSettingsStore.h"
#include "FixedRejectStation.h"
#include "LineLink.h"
#include "LineRunner.h"
#include "MachineSettings.h"
#include "PtyLine.h"
#include "RecordingBoxes.h"
#include "RecordingPorts.h"
#include "Scanner.h"
#include "kl2main.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The main window started against the simulated controller (COM1), scanner (COM2) and a reject
// station with fixed answers (COM3), each on a pseudo-terminal, with its settings, archive, ports
// folder and working folder in one temporary folder. Timer1 is stopped: tests tick by hand, and
// each tick, start-up included, is waited for until its flows have ended. Every test checks at
// its end that no port was read or written on the user-interface thread.
class RunFixture : public ::testing::Test {
protected:
    static sim::Controller::Options quickMachine() {
        sim::Controller::Options options;
        options.standbyTime = std::chrono::milliseconds(100);
        options.encoderWaitTime = std::chrono::milliseconds(100);
        options.tareTime = std::chrono::milliseconds(100);
        options.boardCode = 2;
        return options;
    }

    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            saved_.emplace_back(name, qgetenv(name));
            qputenv(name, home_.path().toUtf8());
        }
        savedFolder_ = QDir::currentPath();
        QDir::setCurrent(home_.path());
        machineSettings() = MachineSettings();
        reject.answers = {{'P', "---050120"
                                "1"
                                "3"},
                          {'D', "---2"},
                          {'T', "---00000150"
                                "00001234"},
                          {'V', "---"},
                          {'M', "---"}};
        publish(1, controller, controllerMutex);
        publish(2, scanner, scannerMutex);
        publish(3, reject, rejectMutex);
    }

    void TearDown() override {
        window.reset();
        EXPECT_EQ(traffic.callsOn(std::this_thread::get_id()), 0)
            << "a port was read or written on the user-interface thread";
        lines_.clear();
        QDir::setCurrent(savedFolder_);
        for (const auto& [name, value] : saved_)
            qputenv(name, value);
    }

    // Starts the window as the program does; settingsLines go into the settings file, and
    // beforeShow may fill hooks before start-up runs.
    void start(const QString& settingsLines = {},
               const std::function<void(TMain&)>& beforeShow = {}) {
        QFile file(home_.filePath(QStringLiteral("settings.reg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[HKEY_CURRENT_USER\\Quarvel\\orv]\n" + settingsLines.toUtf8());
        file.close();
        store_ = std::make_unique<FileSettingsStore>(file.fileName());
        open(beforeShow);
    }

    // The program closed and started again on the same settings, archive and devices.
    void restart(const std::function<void(TMain&)>& beforeShow = {}) {
        window->close();
        window.reset();
        open(beforeShow);
    }

    // What every window of the fixture gets before it shows, at a restart too.
    virtual void beforeShowing(TMain&) {}

    void open(const std::function<void(TMain&)>& beforeShow) {
        window = std::make_unique<TMain>(boxes, *store_, oldBoards, recordingPorts(traffic));
        // Start-up starts Timer1 itself; it must not tick before the test stops it.
        const int tickMs = window->timer1().interval();
        window->timer1().setInterval(std::numeric_limits<int>::max());
        beforeShowing(*window);
        if (beforeShow)
            beforeShow(*window);
        window->show();
        ASSERT_TRUE(settle());
        window->timer1().stop();
        window->timer1().setInterval(tickMs);
    }

    RunState& state() { return window->runState(); }

    // Runs the event loop until no flow of the window is under way.
    bool settle(std::chrono::milliseconds limit = std::chrono::seconds(120)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (window->flows().running() > 0) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // One tick of the polling loop, waited for.
    void tick() {
        window->onTick();
        ASSERT_TRUE(settle());
    }

    // Ticks until the condition holds, a little apart so that the run's own waits can pass.
    bool tickUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
        return repeatUntil([this] { tick(); }, condition, timeoutMs, 50);
    }

    // A tick that is due to query the controller.
    void queryNow() {
        state().tickCount = RunState::kTicksPerQuery;
        tick();
    }

    // Queries until the condition holds (the simulated machine moves on its own clock).
    bool queryUntil(const std::function<bool()>& condition, int timeoutMs = 8000) {
        return repeatUntil([this] { queryNow(); }, condition, timeoutMs, 20);
    }

    // Opens the menu on the menu bar and clicks the entry, as the operator does with the mouse.
    void choose(const char* menuName, const char* entryName) {
        QMenuBar* bar = window->menuBar();
        auto* menu = window->findChild<QMenu*>(QLatin1String(menuName));
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        auto* entry = menu->findChild<QAction*>(QLatin1String(entryName));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }

    // The device's line goes, as an unplugged adapter: the program's end hangs up.
    void unplug(int com) {
        std::erase_if(lines_, [com](const auto& line) { return line->com == com; });
    }

    QByteArray log() const {
        QFile file(home_.filePath(QStringLiteral("kl2.log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    sim::Controller controller{quickMachine()};
    sim::Scanner scanner;
    FixedRejectStation reject;
    std::mutex controllerMutex;
    std::mutex scannerMutex;
    std::mutex rejectMutex;
    RecordingBoxes boxes;
    PortTraffic traffic;
    // The start option -o: the older controller boards.
    bool oldBoards = false;
    std::unique_ptr<TMain> window;

private:
    static bool repeatUntil(const std::function<void()>& step,
                            const std::function<bool()>& condition, int timeoutMs, int pauseMs) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            step();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
        return false;
    }

    struct Line {
        int com = 0;
        sim::PtyLine pty;
        std::unique_ptr<sim::LineLink> link;
        std::unique_ptr<sim::LineRunner> runner;
    };

    void publish(int com, sim::Device& device, std::mutex& mutex) {
        auto line = std::make_unique<Line>();
        line->com = com;
        line->link = std::make_unique<sim::LineLink>(com, line->pty.terminalPath());
        line->runner = std::make_unique<sim::LineRunner>(device, mutex, line->pty, 0);
        lines_.push_back(std::move(line));
    }

    QTemporaryDir home_;
    std::vector<std::pair<const char*, QByteArray>> saved_;
    QString savedFolder_;
    std::unique_ptr<FileSettingsStore> store_;
    std::vector<std::unique_ptr<Line>> lines_;
};
