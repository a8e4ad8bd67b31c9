/*
 * These tests cover SendCommand's three echo modes and ReadReply's collecting of an answer. A
 * ScriptedPort stands in for the line; its echo can be filtered per character, and it can fail
 * writes or report the line lost. In PerCharacter mode a wrong echo restarts the command after a
 * lone CR, and a silent line gets five attempts. A failed write ends SendCommand at once in every
 * mode. ReadReply gathers pieces until a CR that follows the expected marker, and it keeps what
 * arrived when it times out.
 */
#include "Exchange.h"
#include "ScriptedPort.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

const std::string kEsc = "\x1b";

TEST(SendCommand, PerCharacterWritesEachCharacterOnceWhenEchoed) {
    ScriptedPort port;
    EXPECT_TRUE(SendCommand(port, "V20\r", EchoMode::PerCharacter));
    EXPECT_EQ(port.written(), "V20\r");
}

TEST(SendCommand, MissingEchoOfLastCharacterOrLoneEscStillCountsAsSent) {
    struct Case {
        std::string text;
        char silent;
        std::string written;
    };
    // For a lone ESC with no echo, the CR is written after it anyway, and the send still succeeds.
    const Case cases[] = {
        {"A0\r", '0', "A0\r"}, // pass ended at the next-to-last character
        {kEsc, '\x1b', kEsc + "\r"},
    };
    for (const auto& c : cases) {
        ScriptedPort port;
        // Returning false withholds the echo of that character only.
        port.echoFilter = [&](char ch) { return ch != c.silent; };
        EXPECT_TRUE(SendCommand(port, c.text, EchoMode::PerCharacter)) << c.text;
        EXPECT_EQ(port.written(), c.written) << c.text;
    }
}

TEST(SendCommand, WrongEchoRestartsTheCommandAfterALoneCr) {
    ScriptedPort port;
    int lost = 1; // the controller misses the first "V" once
    // The post-decrement makes the filter true only on the first 'V': that attempt stops after "V"
    // and a lone CR, then the full command goes through.
    port.echoFilter = [&](char ch) { return !(ch == 'V' && lost-- > 0); };
    EXPECT_TRUE(SendCommand(port, "V21\r", EchoMode::PerCharacter));
    EXPECT_EQ(port.written(), "V\rV21\r");
}

TEST(SendCommand, WholeLineAcceptsEchoPlusAcknowledgement) {
    ScriptedPort port;
    EXPECT_TRUE(SendCommand(port, "-41\r", EchoMode::WholeLine));
    EXPECT_EQ(port.written(), "-41\r");
}

TEST(SendCommand, NoEchoWaitsForNothing) {
    ScriptedPort port;
    port.echo = false;
    EXPECT_TRUE(SendCommand(port, "P\r", EchoMode::NoEcho));
    EXPECT_EQ(port.written(), "P\r");
}

// Without the mend a failed write was ignored and its echo awaited: 8.6 s before the failure.
TEST(SendCommand, FailedWriteEndsTheCommandAtOnceAndSendsNothingMore) {
    // A single write attempt in each mode proves no retry or CR follows a failed write.
    for (const EchoMode mode : {EchoMode::PerCharacter, EchoMode::WholeLine, EchoMode::NoEcho}) {
        ScriptedPort port;
        port.failWrites = true;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(SendCommand(port, "A0\r", mode));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(port.writeAttempts, 1);
    }
}

// A lost line ends each wait at once: five attempts without echo, then the answer wait.
TEST(Exchange, LostLineEndsEveryWait) {
    ScriptedPort port;
    port.echo = false;
    port.answerLines = false;
    port.lost = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(SendCommand(port, "V20\r", EchoMode::PerCharacter));
    // Each attempt writes the first character, sees no echo and ends it with a CR.
    EXPECT_EQ(port.written(), "V\rV\rV\rV\rV\r") << "the same attempts as on a silent line";
    std::string answer;
    EXPECT_FALSE(ReadReply(port, 100000, "", answer)); // 86 s if the loss were not seen
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ReadReply, CollectsPiecesUntilCrAndMarker) {
    ScriptedPort port;
    port.feed("12");
    port.feed("345\r");
    std::string answer;
    EXPECT_TRUE(ReadReply(port, 500, "", answer));
    EXPECT_EQ(answer, "12345\r");

    // With marker "Q" the earlier "xx\r" does not end the read; the answer keeps both lines.
    port.feed("xx\r");
    port.feed("Q0001\r");
    EXPECT_TRUE(ReadReply(port, 500, "Q", answer));
    EXPECT_EQ(answer, "xx\rQ0001\r");
}

TEST(ReadReply, TimesOutWithoutCr) {
    ScriptedPort port;
    port.feed("partial");
    std::string answer;
    // A time-out returns false but leaves the partial text in the answer for the caller.
    EXPECT_FALSE(ReadReply(port, 20, "", answer));
    EXPECT_EQ(answer, "partial");
}

} // namespace
