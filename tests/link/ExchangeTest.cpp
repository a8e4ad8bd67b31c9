#include "Exchange.h"
#include "ScriptedPort.h"

#include <gtest/gtest.h>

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
    const Case cases[] = {
        {"A0\r", '0', "A0\r"}, // pass ended at the next-to-last character
        {kEsc, '\x1b', kEsc + "\r"},
    };
    for (const auto& c : cases) {
        ScriptedPort port;
        port.echoFilter = [&](char ch) { return ch != c.silent; };
        EXPECT_TRUE(SendCommand(port, c.text, EchoMode::PerCharacter)) << c.text;
        EXPECT_EQ(port.written(), c.written) << c.text;
    }
}

TEST(SendCommand, WrongEchoRestartsTheCommandAfterALoneCr) {
    ScriptedPort port;
    int lost = 1; // the controller misses the first "V" once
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

TEST(ReadReply, CollectsPiecesUntilCrAndMarker) {
    ScriptedPort port;
    port.feed("12");
    port.feed("345\r");
    std::string answer;
    EXPECT_TRUE(ReadReply(port, 500, "", answer));
    EXPECT_EQ(answer, "12345\r");

    port.feed("xx\r");
    port.feed("Q0001\r");
    EXPECT_TRUE(ReadReply(port, 500, "Q", answer));
    EXPECT_EQ(answer, "xx\rQ0001\r");
}

TEST(ReadReply, TimesOutWithoutCr) {
    ScriptedPort port;
    port.feed("partial");
    std::string answer;
    EXPECT_FALSE(ReadReply(port, 20, "", answer));
    EXPECT_EQ(answer, "partial");
}

} // namespace
