/*
 * Checks sim::Pacer, which releases bytes pushed onto a simulated serial line one character time
 * after the previous one. takeDue returns what is due by a given time, nextDue gives the next due
 * time or nullopt, and baud 0 disables pacing.
 */
#include "Pacer.h"

#include <gtest/gtest.h>

namespace {

using sim::Clock;
using sim::Pacer;
using std::chrono::microseconds;

const Clock::time_point t0{};

TEST(PacerTest, CharacterTakesTenBitTimes) {
    // Ten bits over the baud rate: 10/19200 s is 520.833 µs and 10/9600 s is 1041.666 µs,
    // truncated to nanoseconds.
    EXPECT_EQ(Pacer::characterTime(19200), microseconds(520) + std::chrono::nanoseconds(833));
    EXPECT_EQ(Pacer::characterTime(9600), std::chrono::nanoseconds(1'041'666));
    EXPECT_EQ(Pacer::characterTime(0), Clock::duration::zero());
}

TEST(PacerTest, BytesArriveOneCharacterTimeApart) {
    Pacer line(10000); // 1 ms per character
    line.push("abc", t0);
    EXPECT_EQ(line.takeDue(t0 + microseconds(999)), "");
    EXPECT_EQ(line.nextDue(), t0 + microseconds(1000));
    // 'a' is due at 1 ms and 'b' at 2 ms, but 'c' is not due until 3 ms.
    EXPECT_EQ(line.takeDue(t0 + microseconds(2000)), "ab");
    EXPECT_EQ(line.takeDue(t0 + microseconds(5000)), "c");
    EXPECT_EQ(line.nextDue(), std::nullopt);
}

TEST(PacerTest, BytesPushedWhileTheLineIsBusyQueueBehind) {
    Pacer line(10000);
    line.push("ab", t0);
    // The line is busy until 2 ms, so 'c' follows at 3 ms, not at 1.5 ms.
    line.push("c", t0 + microseconds(500));
    EXPECT_EQ(line.takeDue(t0 + microseconds(2999)), "ab");
    EXPECT_EQ(line.takeDue(t0 + microseconds(3000)), "c");
}

TEST(PacerTest, AnIdleLineStartsAgainWhenBytesCome) {
    Pacer line(10000);
    line.push("a", t0);
    // The line is idle by then, so 'b' is due 1 ms after its own push, at 11 ms.
    line.push("b", t0 + microseconds(10000));
    EXPECT_EQ(line.takeDue(t0 + microseconds(10999)), "a");
    EXPECT_EQ(line.takeDue(t0 + microseconds(11000)), "b");
}

TEST(PacerTest, WithoutPacingEverythingIsDueAtOnce) {
    Pacer line(0);
    line.push("abc", t0);
    line.push("d", t0);
    EXPECT_EQ(line.takeDue(t0), "abcd");
}

} // namespace
