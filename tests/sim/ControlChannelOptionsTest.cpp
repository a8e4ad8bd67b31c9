/*
 * Checks the simulator's command-line reader. Each test builds an argument list, and the parse
 * helper puts a program name in front of it and hands it to sim::parseCommandLine. The tests then
 * read either the returned options or the error text. They cover the defaults, every option in
 * both the "--name=value" and "--name value" spellings, refusals with their messages, and the help
 * request.
 */
#include "ControlChannelOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The vector is taken by value so the program name can be inserted at its front without touching
// the caller's list. The argc passed on counts that name, as a real main's would.
sim::ParsedOptions parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "orvsim");
    return sim::parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

// With no arguments the parse must succeed and yield ports 1, 2 and 3, pacing on, demo off and a
// controller speed of 19200; the refusal cases below rely on these port defaults.
TEST(ControlChannelOptionsTest, DefaultsMatchTheProgramsDefaultPorts) {
    const auto parsed = parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->ports.controller, 1);
    EXPECT_EQ(parsed.options->ports.scanner, 2);
    EXPECT_EQ(parsed.options->ports.reject, 3);
    EXPECT_TRUE(parsed.options->pacing);
    EXPECT_FALSE(parsed.options->demo);
    EXPECT_EQ(parsed.options->speeds.controller, 19200);
}

TEST(ControlChannelOptionsTest, ReadsEveryOptionInBothSpellings) {
    // Options alternate between the joined "=value" spelling and the value as the next argument,
    // so one call checks both. "--scanner-port 0" shows that zero is an accepted port.
    const auto parsed = parse({"--controller-port=4",
                               "--scanner-port",
                               "0",
                               "--reject-port",
                               "12",
                               "--no-pacing",
                               "--seed=99",
                               "--cup-rate",
                               "80",
                               "--board=1",
                               "--board-version",
                               "KL2mod 3.1",
                               "--lot-weight",
                               "250000",
                               "--lot-fruit=900",
                               "--state-time",
                               "50",
                               "--stream-period=100",
                               "--controller-baud",
                               "9600",
                               "--socket=/tmp/orvsim.sock",
                               "--demo"});
    // The error text is streamed on failure so a refused option names itself in the test output.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const sim::SimulatorOptions& o = *parsed.options;
    EXPECT_EQ(o.ports.controller, 4);
    EXPECT_EQ(o.ports.scanner, 0);
    EXPECT_EQ(o.ports.reject, 12);
    EXPECT_FALSE(o.pacing);
    EXPECT_EQ(o.controller.seed, 99u);
    EXPECT_EQ(o.controller.cupRate, 80);
    EXPECT_EQ(o.controller.boardCode, 1);
    EXPECT_EQ(o.controller.version, "KL2mod 3.1");
    EXPECT_EQ(o.controller.lotEndGrams, 250000);
    EXPECT_EQ(o.controller.lotEndFruit, 900);
    EXPECT_EQ(o.controller.tareTime, std::chrono::milliseconds(50));
    EXPECT_EQ(o.controller.streamPeriod, std::chrono::milliseconds(100));
    EXPECT_EQ(o.speeds.controller, 9600);
    EXPECT_TRUE(o.demo);
    EXPECT_EQ(o.socketPath, "/tmp/orvsim.sock");
}

// Each case must fail and must carry its message as a substring of the error. "--scanner-port 1"
// collides with the controller's default port 1, so ports are compared after the defaults are
// applied, not only among the ports given.
TEST(ControlChannelOptionsTest, RefusesWhatItCannotUseWithAClearText) {
    const struct {
        std::vector<const char*> arguments;
        const char* message;
    } cases[] = {
        {{"--controller-port", "100"}, "--controller-port needs a number from 0 to 99"},
        {{"--board=4"}, "--board needs a number from 0 to 3"},
        {{"--cup-rate", "fast"}, "--cup-rate needs a number from 0 to 999"},
        {{"--seed"}, "--seed needs a number"},
        {{"--lot-weight", "-1"}, "--lot-weight needs a number"},
        {{"--socket="}, "--socket needs a text"},
        {{"--colour"}, "unknown option --colour"},
        {{"--scanner-port", "1"}, "need different COM numbers"},
        {{"--scanner-port=5", "--reject-port=5"}, "need different COM numbers"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse(c.arguments);
        EXPECT_FALSE(parsed.options) << c.message;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos) << parsed.error;
    }
    // "--help" is reported through its own flag rather than as options or an error.
    EXPECT_TRUE(parse({"--help"}).help);
}

} // namespace
