#include "RunFixture.h"
#include "StatusPanels.h"

#include <QElapsedTimer>

namespace {

using namespace std::chrono_literals;

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The devices as an office PC sees them most of the day, and as the machine works.
enum class Devices { Working, ControllerOff, ControllerAbsent, ControllerUnplugged, StationSilent };

struct DevicesCase {
    Devices devices;
    const char* name;
    // What one status query puts on the controller's line; for a controller that answers, the
    // board identification and the configuration follow.
    std::string controllerBytes;
};
void PrintTo(const DevicesCase& c, std::ostream* os) {
    *os << c.name;
}

// Identification of a KL3 board and its configuration at switch-on, with the default settings.
std::string identifiedAndConfigured() {
    const std::string tareDelay = "-30000009301\r";
    // The program the machine reports is new to the run: its totals are read at once.
    const std::string totals = "V20\rV21\rV22\rV23\r";
    return ">0\r>1\r" + tareDelay + "-2\r" + totals + tareDelay + "-40\rC" +
           machineSettings().installString.toStdString() + "\r-0\r";
}

class ResponsiveRun : public RunFixture, public ::testing::WithParamInterface<DevicesCase> {};

// One status query under each condition of the devices: the same bytes on the controller's line
// as ever, no read or write on the user-interface thread (the fixture checks that), and a 10 ms
// timer on that thread keeps firing while the query waits (at least half of its ticks arrive;
// how late they come is a benchmark figure).
TEST_P(ResponsiveRun, StatusQueryLeavesTheUserInterfaceFree) {
    const DevicesCase& c = GetParam();
    QString settings;
    if (c.devices == Devices::ControllerOff)
        controller.setPowered(false);
    if (c.devices == Devices::ControllerAbsent)
        settings = QStringLiteral("\"porta_com\"=\"9\"\n"); // no COM9 on this machine
    if (c.devices == Devices::StationSilent) {
        std::lock_guard lock(rejectMutex);
        reject.answers.clear();
    }
    start(settings);
    if (c.devices == Devices::ControllerUnplugged)
        unplug(1);
    traffic.clearWritten();

    int probeTicks = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++probeTicks; });
    probe.start();
    QElapsedTimer elapsed;
    elapsed.start();
    queryNow();
    const qint64 ms = elapsed.elapsed();
    probe.stop();

    const bool answers = c.devices == Devices::Working || c.devices == Devices::StationSilent;
    EXPECT_EQ(traffic.written(1), c.controllerBytes + (answers ? identifiedAndConfigured() : ""));
    EXPECT_EQ(state().connected, answers);
    if (c.devices == Devices::ControllerOff) {
        EXPECT_GT(ms, 8000) << "five echo waits and the escape's";
    }
    // A loaded machine may hold any thread for a moment: 200 ms of slack, then half the ticks.
    // A query that blocked this thread would let almost none through.
    EXPECT_GE(probeTicks, (ms - 200) / 10 / 2) << ms << " ms";
}

const std::string kSilentQuery = "A\rA\rA\rA\rA\r\x1b\r";

INSTANTIATE_TEST_SUITE_P(
    Run, ResponsiveRun,
    ::testing::Values(DevicesCase{Devices::Working, "machine_working", "A0\r"},
                      DevicesCase{Devices::ControllerOff, "controller_off", kSilentQuery},
                      DevicesCase{Devices::ControllerAbsent, "controller_absent", ""},
                      DevicesCase{Devices::ControllerUnplugged, "controller_unplugged", ""},
                      DevicesCase{Devices::StationSilent, "station_silent", "A0\r"}),
    [](const auto& info) { return std::string(info.param.name); });

using Responsive = RunFixture;

// With the reject station silent, Timer1 keeps its rhythm: a status query every 12 ticks, not
// one every 5.5 s behind the station's time-outs.
TEST_F(Responsive, SilentStationLeavesTheStatusQueryAtItsCadence) {
    {
        std::lock_guard lock(rejectMutex);
        reject.answers.clear();
    }
    start();
    traffic.clearWritten();
    window->timer1().start();
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 6000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    window->timer1().stop();
    ASSERT_TRUE(settle());
    EXPECT_GE(occurrences(traffic.written(1), "A0\r"), 3) << "five at 1.2 s";
}

// A silent station is asked once a second, not at every tick; once it answers it is followed
// at every tick again.
TEST_F(Responsive, SilentStationIsAskedOnceASecond) {
    std::map<char, std::string> answers;
    {
        std::lock_guard lock(rejectMutex);
        answers = std::exchange(reject.answers, {});
    }
    start(); // its parameter query goes unanswered
    QElapsedTimer elapsed;
    elapsed.start();
    for (int n = 0; n < 5; ++n)
        tick();
    // One query a tick would be six; a loaded machine may stretch the ticks past a second.
    EXPECT_LE(occurrences(traffic.written(3), "P\r"), 1 + elapsed.elapsed() / 1000);

    {
        std::lock_guard lock(rejectMutex);
        reject.answers = answers;
    }
    ASSERT_TRUE(tickUntil([&] { return state().rejectCycleOn > 0; }));
    const int asked = occurrences(traffic.written(3), "P\r");
    tick();
    tick();
    EXPECT_EQ(occurrences(traffic.written(3), "P\r"), asked + 2);
    EXPECT_EQ(window->panels().text(StatusPanels::kRejectState), QStringLiteral("3 - ass. tara"));
}

// The window goes while its tick waits on a switched-off controller: closing (or destroying it
// outright) ends the wait at once and nothing resumes into the window afterwards.
TEST_F(Responsive, WindowThatGoesWhileItsQueryWaitsEndsAtOnce) {
    controller.setPowered(false);
    for (const bool closeFirst : {true, false}) {
        start();
        state().tickCount = 12;
        window->onTick();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 50)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_EQ(window->flows().running(), 1);

        QElapsedTimer ending;
        ending.start();
        if (closeFirst) {
            window->close();
            EXPECT_EQ(window->flows().running(), 0);
        }
        window.reset();
        EXPECT_LT(ending.elapsed(), 2000) << "not the 10 s of the query";
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(log().count(" | Stop Kl2\r\n"), 1);
}

} // namespace
