#include "DravoTestLink.h"
#include "NumberText.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

// The tare of cup c on line r as this test's controller sends it: unique per cup and line.
std::string tare(int cup, int row) {
    return padZeros(std::to_string(cup * 4 + row), 4);
}

// After the echoed "R" + range, 16 characters per cup (lines 1 to 4), then CR.
std::string tareAnswer(int first, int cups) {
    std::string answer;
    for (int k = 0; k < cups; ++k) {
        for (int row = 0; row < 4; ++row) {
            answer += tare(first + k, row);
        }
    }
    return answer + "\r";
}

TEST(DravoTareTable, HundredCupsArePlacedByCupAndLine) {
    DravoTestLink t;
    t.port->answer("R001100", tareAnswer(1, 100));
    ASSERT_TRUE(t.link.ReadTareTable("001100", 15000));
    EXPECT_EQ(t.port->written(), "R001100\r");

    const rcTestTaraTazza& table = t.link.GetTareTable();
    EXPECT_EQ(table.range, "001");
    for (int cup : {1, 2, 100}) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(table.rows[row][cup - 1], tare(cup, row)) << "cup " << cup;
        }
    }
    EXPECT_EQ(table.rows[0][100], "");
}

// The read takes seconds on a real line; the count follows the cups as they come, not the end.
TEST(DravoTareTable, ArrivingCupsAreCountedWhileTheAnswerComes) {
    DravoTestLink t;
    t.port->answerLines = false; // only the echo of "R001100"; the tares are fed below
    std::atomic<int> arrived{-1};
    auto read = std::async(std::launch::async,
                           [&] { return t.link.ReadTareTable("001100", 15000, &arrived); });

    const std::string tares = tareAnswer(1, 100);
    ASSERT_TRUE(waitFor([&] { return t.port->written() == "R001100\r"; }));
    t.port->feed(tares.substr(0, 16 * 40 + 9)); // 40 cups and a part of the 41st
    EXPECT_TRUE(waitFor([&] { return arrived.load() == 40; })) << arrived.load();
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    t.port->feed(tares.substr(16 * 40 + 9));
    EXPECT_TRUE(read.get());
    EXPECT_EQ(arrived.load(), 100);
}

TEST(DravoTareTable, CupsBeyondTheTableAreIgnored) {
    DravoTestLink t;
    t.port->answer("R500020", tareAnswer(500, 20));
    ASSERT_TRUE(t.link.ReadTareTable("500020", 3000));
    EXPECT_EQ(t.link.GetTareTable().rows[3][511], tare(512, 3));
}

// A short answer would blank the tares of the cups it lacks: it is refused as a whole.
TEST(DravoTareTable, TruncatedAnswerIsReportedAndKeepsTheTable) {
    DravoTestLink t;
    t.port->answer("R001002", tareAnswer(1, 2));
    ASSERT_TRUE(t.link.ReadTareTable("001002", 300));

    std::string truncated = tareAnswer(1, 2);
    truncated.erase(5, 1);
    t.port->answer("R001002", truncated);
    EXPECT_FALSE(t.link.ReadTareTable("001002", 300));
    EXPECT_EQ(t.link.GetTareTable().rows[3][1], tare(2, 3));
    EXPECT_EQ(t.messenger.events,
              beepAndShow("Il comando R non ha ricevuto una risposta corretta"));
}

TEST(DravoTareTable, NoAnswerIsReported) {
    DravoTestLink t;
    t.port->answerLines = false;
    EXPECT_FALSE(t.link.ReadTareTable("001100", 30));
    EXPECT_EQ(t.messenger.events,
              beepAndShow("Il comando R non ha ricevuto una risposta corretta"));
}

} // namespace
