/*
 * These tests run sim::DemoScan against a machine held in memory, on a clock that the test
 * advances. The demo watches the controller and makes the scanner send DemoScan::kCode once, after
 * the controller has been working for the demo's delay of 5 s. Each pass advances the controller
 * first and then lets the demo look at it. Switching the controller off and on makes the wait
 * start again.
 */
#include "DemoScan.h"
#include "ControllerTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The demo's scan against a machine in memory, on a clock the test moves.
class DemoScanTest : public ::testing::Test {
protected:
    static sim::Controller::Options quickStart() {
        sim::Controller::Options options;
        // Shortened from the defaults so the controller starts working 300 ms after configuration.
        options.standbyTime = options.encoderWaitTime = options.tareTime = 100ms;
        return options;
    }
    // Configures the controller as the program does at start-up; it works 300 ms later.
    void configure() {
        const std::string line = "C" + installationText() + "\r";
        machine.controller.receive(line, now);
        // Discards the controller's echo, since only the scanner's output matters here.
        machine.controller.takeOutput(now);
    }
    void pass(std::chrono::milliseconds time) {
        now += time;
        machine.controller.advance(now);
        // The demo follows after the controller has advanced, so it sees this moment's state.
        demo.follow(now);
    }
    std::string scanned() { return machine.scanner.takeOutput(now); }

    sim::Machine machine{quickStart(), {}};
    sim::DemoScan demo{machine, 5s};
    sim::Clock::time_point now = sim::Clock::time_point{} + 1h;
};

TEST_F(DemoScanTest, ScansOneCodeOnceTheMachineHasWorkedForTheDelay) {
    pass(10s);
    EXPECT_EQ(scanned(), "") << "an unconfigured controller grades nothing: no lot to scan";
    configure();
    // 400 ms pass the 300 ms start-up, so the controller is now in state '4'.
    pass(400ms);
    ASSERT_EQ(machine.controller.state(), '4');
    pass(4900ms);
    EXPECT_EQ(scanned(), "");
    // The 4900 ms and these 100 ms make exactly the 5 s delay, counted from the pass that first
    // saw state '4'.
    pass(100ms);
    EXPECT_EQ(scanned(), std::string(sim::DemoScan::kCode) + "\r\n");
    pass(60s);
    EXPECT_EQ(scanned(), "") << "one code per run";
    EXPECT_TRUE(demo.scanned());
}

TEST_F(DemoScanTest, ASwitchedOffControllerStartsTheWaitAgain) {
    configure();
    pass(400ms);
    pass(4s);
    {
        // The power is switched under machine.mutex, the same lock that other users of the machine
        // take.
        std::lock_guard lock(machine.mutex);
        machine.controller.setPowered(false);
    }
    pass(2s);
    {
        std::lock_guard lock(machine.mutex);
        machine.controller.setPowered(true);
    }
    configure();
    pass(400ms);
    pass(4s);
    EXPECT_EQ(scanned(), "") << "the wait counts from the machine's new start";
    pass(1s);
    EXPECT_EQ(scanned(), std::string(sim::DemoScan::kCode) + "\r\n");
}

} // namespace
