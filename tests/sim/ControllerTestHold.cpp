/*
 * These tests check answer holding on the simulated controller, and how it counts zeroings.
 * Holding an answer whose echo starts with a given prefix lets that command act at once, but sends
 * only its echo. Everything the controller says after that waits until releaseAnswer, and then
 * comes out in its original order. Switching the power off drops both the held text and the armed
 * hold. The zeroing counters keep a separate count for each command letter.
 */
#include "ControllerTestHarness.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using ms = ControllerHarness::ms;

sim::Controller::Options grading() {
    auto options = ControllerHarness::fastOptions();
    options.fruitMean = 155; // calibre 6 of evenProgram(_, 100, 10)
    // With no spread, every fruit weighs the mean, so all grading lands in one calibre, the one
    // the zeroing test reads back through lotTotal(1, 6).
    options.fruitSpread = 0;
    options.emptyCupPercent = 0;
    return options;
}

void startGrading(ControllerHarness& bench) {
    bench.bringToWork();
    bench.download(evenProgram(4, 100, 10));
    // bringToWork has already waited the 400 ms that put the controller to work, so this second
    // gives it time to grade fruit and leave non-zero totals.
    bench.wait(ms(1000));
}

TEST(ControllerHold, AHeldTotalsPageCarriesTheTotalsOfTheMomentItWasAsked) {
    // One seed replays a run, so a twin asked at the same moment shows what the page held then.
    ControllerHarness held(grading());
    // With the same seed and the same steps, both harnesses grade identically, so the twin's page
    // shows what the held page contained at each moment.
    ControllerHarness twin(grading());
    startGrading(held);
    startGrading(twin);
    const std::string expected = twin.exchange("v20\r");
    // The 3-character echo "v20" comes first, then 121 characters of page; only that tail may come
    // out later, on release.
    ASSERT_EQ(expected.size(), 3u + 121u);

    held.controller.holdAnswer("v2");
    EXPECT_EQ(held.exchange("v20\r"), "v20");
    EXPECT_TRUE(held.controller.holdingAnswer());
    EXPECT_EQ(held.wait(ms(2000)), "");
    twin.wait(ms(2000));
    // If the twin's page has changed, an unchanged released page proves that the held text was
    // frozen when it was asked.
    ASSERT_NE(twin.exchange("v20\r"), expected) << "nothing was graded meanwhile";

    held.controller.releaseAnswer();
    EXPECT_FALSE(held.controller.holdingAnswer());
    // The echo has already gone out, so the release delivers only the page, at once, with no time
    // passing.
    EXPECT_EQ(held.wait(ms(0)), expected.substr(3));
}

TEST(ControllerHold, AHeldLotZeroingZeroesAtOnceAndAcknowledgesOnRelease) {
    ControllerHarness bench(grading());
    startGrading(bench);
    ASSERT_GT(bench.controller.lotTotal(1, 6), 0);

    bench.controller.holdAnswer("v1");
    EXPECT_EQ(bench.exchange("v1\r"), "v1");
    // The lot total is cleared at once, while the answer is still held, and the running total of
    // the same line and calibre is left as it was.
    EXPECT_EQ(bench.controller.lotTotal(1, 6), 0);
    EXPECT_GT(bench.controller.runningTotal(1, 6), 0);
    EXPECT_EQ(bench.controller.zeroings('v'), 1);
    EXPECT_EQ(bench.controller.zeroings('V'), 0);

    bench.controller.releaseAnswer();
    // The lone CR acknowledging the zeroing comes out only when the answer is released.
    EXPECT_EQ(bench.wait(ms(0)), "\r");
}

TEST(ControllerHold, OnlyTheMatchingLineIsCaughtAndEverythingAfterItWaitsBehindIt) {
    ControllerHarness bench;
    bench.bringToWork();
    bench.controller.holdAnswer("A");
    // The echo ">1" does not start with "A", so its answer passes whole and the hold stays armed
    // without holding anything.
    EXPECT_EQ(bench.exchange(">1\r"), ">112\r");
    EXPECT_FALSE(bench.controller.holdingAnswer());

    EXPECT_EQ(bench.exchange("A0\r"), "A0");
    EXPECT_TRUE(bench.controller.holdingAnswer());
    // Once an answer is held, later answers, injected noise and streamed lines all queue behind
    // it, so nothing comes out, even across 100 ms.
    EXPECT_EQ(bench.exchange(">1\r"), "");
    bench.controller.injectFault(sim::ControllerFault::Garbage);
    EXPECT_EQ(bench.exchange("S\r"), "");
    EXPECT_EQ(bench.wait(ms(100)), "");

    bench.controller.releaseAnswer();
    const std::string released = bench.wait(ms(0));
    // The released text keeps the order of arrival: the held status answer, then the ">1" answer,
    // then the noise with the S reply, then the stored-net lines streamed during the wait.
    EXPECT_TRUE(
        std::regex_match(released, std::regex("4\\d{28}\r>112\r[^\r]{3,8}SOK\r(S\\d{13}\r)+")))
        << released;
}

TEST(ControllerHold, ReleaseDisarmsAHoldThatCaughtNothing) {
    ControllerHarness bench;
    bench.controller.holdAnswer(">0");
    bench.controller.releaseAnswer();
    // Releasing before anything matched disarms the hold, so a later ">0" is answered whole.
    EXPECT_EQ(bench.exchange(">0\r"), ">0KL3 SIM 1.00\r");
    EXPECT_FALSE(bench.controller.holdingAnswer());
}

TEST(ControllerHold, SwitchingOffDropsTheHeldAnswerAndTheHold) {
    ControllerHarness bench;
    bench.controller.holdAnswer(">1");
    EXPECT_EQ(bench.exchange(">1\r"), ">1");
    bench.controller.holdAnswer(">0");
    // The held ">1" answer never appears, and the ">0" hold armed afterwards is gone once the
    // power comes back.
    bench.controller.setPowered(false);
    EXPECT_FALSE(bench.controller.holdingAnswer());
    bench.controller.setPowered(true);
    EXPECT_EQ(bench.exchange(">0\r"), ">0KL3 SIM 1.00\r");
}

TEST(ControllerZeroings, CountEachSetByItsOwnCommandAcrossPowerCycles) {
    ControllerHarness bench;
    // Only payload "1" counts as a zeroing: V2 and v20 add nothing, and Z counts nothing either.
    for (const char* command : {"V1\r", "v1\r", "v1\r", "Z\r", "V2\r", "v20\r"}) {
        bench.exchange(command);
    }
    bench.controller.setPowered(false);
    bench.exchange("v1\r"); // unheard
    bench.controller.setPowered(true);
    bench.exchange("v1\r");
    EXPECT_EQ(bench.controller.zeroings('V'), 1);
    // The two v1 sent before switching off still count after power returns, the one sent while off
    // does not, and the last v1 makes three.
    EXPECT_EQ(bench.controller.zeroings('v'), 3);
    EXPECT_EQ(bench.controller.zeroings('Z'), 0);
}

} // namespace
