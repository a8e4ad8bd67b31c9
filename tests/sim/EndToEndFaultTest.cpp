/*
 * These tests drive the real cDravo link over a serial port, tapped to record every byte written,
 * against a simulated controller. The controller misbehaves when a fault command is sent on the
 * machine's channel: no echo, a lost echo, a cut answer, an answer 1 s late, or line noise. They
 * check how many attempts the link makes, how long they take, what it writes to the line and which
 * message and beep it reports, and that the link still works after each fault.
 */
#include "SimulatedMachine.h"
#include "TappedPort.h"
#include "clDravo.h"
#include "clPort.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr long kTimeout = 500;
constexpr long kTotalsTimeout = 5000;
// The exact texts the link reports for the V command; the tests compare messages in full.
const std::string kTotalsNotSent = "Il comando V non è stato trasmesso correttamente";
const std::string kTotalsNoAnswer = "Il comando V non ha ricevuto una risposta corretta";

sim::Controller::Options lateBySecond() {
    sim::Controller::Options options = quickController();
    // Used by "fault late": the answer arrives 1 s after the command.
    options.lateAnswerDelay = 1s;
    return options;
}

// The real controller link against a simulated controller that misbehaves on command.
class EndToEndFaultTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(link.Open()); }

    void inject(const std::string& command) {
        // The channel answers "ok\n" to each fault command it accepts.
        ASSERT_EQ(machine.channel.handle(command).text, "ok\n") << command;
    }
    // How long the operation took, in seconds.
    template <class Operation> double timed(Operation operation, bool& result) {
        const auto start = std::chrono::steady_clock::now();
        result = operation();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    SimulatedMachine machine{lateBySecond(), sim::RejectStation::Options{}, false};
    RecordingMessenger messenger;
    // Declared before link so that it is set to nullptr first; link's initializer then calls tap
    // and sets it. In the other order, the nullptr would overwrite it.
    TappedPort* line = nullptr;
    cDravo link{tap(std::make_unique<cPort>(1, 19200)), messenger};

private:
    std::unique_ptr<IPort> tap(std::unique_ptr<IPort> port) {
        // Keeps a raw pointer to the tapped port before ownership moves into the link.
        auto tapped = std::make_unique<TappedPort>(std::move(port));
        line = tapped.get();
        return tapped;
    }
};

TEST_F(EndToEndFaultTest, NoEchoFailsAfterFiveAttemptsWithItsMessage) {
    inject("fault noecho");
    bool sent = true;
    const double seconds = timed([&] { return link.ReadTotals(kTotalsTimeout, "20"); }, sent);
    EXPECT_FALSE(sent);
    // Each attempt gives up on the first echo and ends with a lone CR.
    EXPECT_EQ(line->written, "V\rV\rV\rV\rV\r");
    // Each attempt lasts at least 1.728 s; the 0.1 s slack leaves the five together at 8.54 s or
    // more.
    EXPECT_GE(seconds, 5 * 1.728 - 0.1);
    EXPECT_EQ(messenger.errors, std::vector<std::string>{kTotalsNotSent});
    // One message and one beep for the whole failed operation, not one per attempt.
    EXPECT_EQ(messenger.beeps, 1);

    inject("fault clear");
    // Once the fault is cleared, the same read succeeds again.
    EXPECT_TRUE(link.ReadTotals(kTotalsTimeout, "20"));
}

TEST_F(EndToEndFaultTest, LostEchoCostsOneAttemptAndTheCommandGoesThrough) {
    inject("fault lose");
    bool answered = false;
    const double seconds = timed([&] { return link.QueryState(kTimeout); }, answered);
    EXPECT_TRUE(answered);
    // The first attempt misses its echo and ends with a lone CR; the second gets its echo and only
    // then sends the payload "0".
    EXPECT_EQ(line->written, "A\rA0\r");
    // The one lost attempt costs at least 1.728 s, less 0.05 s of slack.
    EXPECT_GE(seconds, 1.728 - 0.05);
    EXPECT_EQ(link.GetState().stateCode, "0");
    EXPECT_TRUE(messenger.errors.empty());
}

TEST_F(EndToEndFaultTest, CutAnswerIsNoAnswer) {
    inject("fault partial");
    EXPECT_FALSE(link.ReadTotals(kTotalsTimeout, "21"));
    // A cut answer counts as no answer, and the link reports the no-answer message.
    EXPECT_EQ(messenger.errors, std::vector<std::string>{kTotalsNoAnswer});
}

TEST_F(EndToEndFaultTest, LateAnswerFailsAndIsSwallowedByTheNextEchoWait) {
    inject("fault late");
    EXPECT_FALSE(link.QueryState(kTimeout));
    // After this second the late answer is on the line, and the next query's wait for its echo
    // throws it away.
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(link.QueryState(kTimeout));
    EXPECT_EQ(link.GetState().stateCode, "0");
    EXPECT_EQ(link.GetState().programNumber, "00");
    EXPECT_TRUE(messenger.errors.empty());
}

TEST_F(EndToEndFaultTest, LineNoiseBeforeACommandIsDropped) {
    inject("fault garbage");
    // Leaves 20 ms for the noise to reach the line before the query; the query must still parse
    // state "0" and program "00".
    std::this_thread::sleep_for(20ms);
    ASSERT_TRUE(link.QueryState(kTimeout));
    EXPECT_EQ(link.GetState().stateCode, "0");
    EXPECT_EQ(link.GetState().programNumber, "00");
}

} // namespace
