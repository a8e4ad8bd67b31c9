/*
 * Drives the simulated reject station and barcode scanner end to end through the program's own
 * port classes. cPellix talks to COM3 and a polling reader to COM2, both on the simulator's
 * pseudo-terminals, while machine.channel steers the simulated devices with the same text commands
 * an operator types. The fixture builds the machine without pacing, using a quick controller and a
 * quick station. Tests that need answers first wait until the station answers a zero.
 */
#include "SimulatedMachine.h"
#include "cbarcodeint.h"
#include "clPellix.h"
#include "clPort.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Weight grows at 2000 grams per second in 20 ms steps, so a reject weight above 100 comes within
// a test's wait. Fill time keeps its default, which the first test reads back as 50.
sim::RejectStation::Options quickStation() {
    sim::RejectStation::Options options;
    options.stepTime = 20ms;
    options.dischargeTime = 2;
    options.gramsPerSecond = 2000;
    return options;
}

class EndToEndStationTest : public ::testing::Test {
protected:
    // An ASSERT inside a void helper ends only this helper, so a refused command fails the test
    // but the test body goes on.
    void command(const std::string& line) {
        ASSERT_EQ(machine.channel.handle(line).text, "ok\n") << line;
    }

    // A loaded machine may start the station's line late, and its first answer miss its time:
    // the tests begin once the station has answered.
    static bool answering(cPellix& station) {
        return waitFor([&] { return station.StationZero() == 1; });
    }

    // The machine's TemporaryConfigHome is built first, so its COM links land in a fresh folder.
    // The false turns pacing off, so bytes pass at once.
    SimulatedMachine machine{quickController(), quickStation(), false};
    RecordingMessenger messenger;
};

TEST_F(EndToEndStationTest, RejectStationAnswersTheLink) {
    cPellix station{3, 9600, messenger};
    ASSERT_TRUE(station.Open());
    ASSERT_TRUE(answering(station));
    EXPECT_EQ(station.StationDecimals(), 1);
    command("reject decimals 3");
    EXPECT_EQ(station.StationDecimals(), 3);

    double fillTime = 0;
    double dischargeTime = 0;
    int cycleOn = -1;
    int state = -1;
    // Returns 1 on success and fills all four values. Cycle starts off (0) until StationCycleOn.
    ASSERT_EQ(station.StationParameters(fillTime, dischargeTime, cycleOn, state), 1);
    EXPECT_EQ(fillTime, 50);
    EXPECT_EQ(dischargeTime, 2);
    EXPECT_EQ(cycleOn, 0);
    ASSERT_EQ(station.StationCycleOn(), 1);
    command("reject growth on");
    // The state is reached only as the simulator steps, so the test polls until the cycle is on
    // and the state is 5 or beyond.
    ASSERT_TRUE(waitFor([&] {
        return station.StationParameters(fillTime, dischargeTime, cycleOn, state) == 1 &&
               cycleOn == 1 && state >= 5;
    }));

    double scale = 0;
    double reject = 0;
    ASSERT_TRUE(
        waitFor([&] { return station.StationWeights(scale, reject) == 1 && reject > 100; }));
    command("reject growth off");
    // After end of lot, a zero brings the reject weight back to 0.
    EXPECT_EQ(station.StationEndOfLot(), 1);
    ASSERT_EQ(station.StationZero(), 1);
    ASSERT_EQ(station.StationWeights(scale, reject), 1);
    EXPECT_EQ(reject, 0);
    EXPECT_TRUE(messenger.errors.empty());
}

TEST_F(EndToEndStationTest, InjectedErrorCodeReachesTheErrorFlags) {
    cPellix station{3, 9600, messenger};
    ASSERT_TRUE(station.Open());
    ASSERT_TRUE(answering(station));
    command("reject error 7");
    double first = 0;
    double second = 0;
    // A one-off error fails exactly one request with -1 and sets its flag, and the next request
    // succeeds.
    EXPECT_EQ(station.StationWeights(first, second), -1);
    EXPECT_TRUE(station.ErrorFlags()[7]);
    EXPECT_EQ(station.StationWeights(first, second), 1);

    // With "always" every request fails until "reject error clear".
    command("reject error 13 always");
    EXPECT_EQ(station.StationZero(), -1);
    EXPECT_EQ(station.StationCycleOn(), -1);
    EXPECT_TRUE(station.ErrorFlags()[13]);
    command("reject error clear");
    EXPECT_EQ(station.StationZero(), 1);
}

TEST_F(EndToEndStationTest, SilentStationHearsButAnswersNothing) {
    cPellix station{3, 9600, messenger};
    ASSERT_TRUE(station.Open());
    command("reject silent on");
    EXPECT_EQ(station.StationZero(), -1);
    EXPECT_TRUE(station.Silent());
    command("reject silent off");
    EXPECT_TRUE(answering(station));
    EXPECT_FALSE(station.Silent());
}

// An unplugged line is lost to the program at once; plugged in again it opens afresh.
TEST_F(EndToEndStationTest, UnpluggedLineIsLostAndCanBePluggedInAgain) {
    cPellix station{3, 9600, messenger};
    ASSERT_TRUE(station.Open());
    // A second unplug is refused because the line is already gone. The station's next request
    // fails and the COM3 link disappears.
    command("unplug reject");
    EXPECT_EQ(machine.channel.handle("unplug reject").text,
              "that device has no line or is unplugged already\n");
    EXPECT_EQ(station.StationZero(), -1);
    EXPECT_FALSE(std::filesystem::exists(machine.home.folder() + "/Quarvel/ports/COM3"));

    command("plug reject");
    // Close before reopening, because the old descriptor belongs to the lost line.
    station.Close();
    ASSERT_TRUE(station.Open());
    EXPECT_TRUE(answering(station));
}

TEST_F(EndToEndStationTest, ScannedCodesReachTheBarcodeReaderInOrder) {
    tPolling reader{std::make_unique<cPort>(2, tPolling::kBaud), 2, 20ms};
    reader.Start();
    command("scan 8001234567890");
    command("scan LOT 42");
    // Both codes must arrive before either is taken, so the order check covers queued codes.
    ASSERT_TRUE(waitFor([&] { return reader.PendingCodes() == 2; }));
    EXPECT_EQ(reader.TakeCode(), "8001234567890");
    EXPECT_EQ(reader.TakeCode(), "LOT 42");
    reader.Terminate();
}

} // namespace
