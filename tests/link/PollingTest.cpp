/*
 * Tests the barcode side of the link. ScannerLines turns raw port reads into at most one code per
 * Poll. tPolling runs on its own thread over an IPort it takes ownership of and queues codes for
 * TakeCode. Each fixture builds its ScriptedPort with new and hands it to the reader's unique_ptr,
 * so a test keeps only a raw pointer for feeding bytes.
 */
#include "ScannerLines.h"
#include "ScriptedPort.h"
#include "WaitFor.h"
#include "cbarcodeint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

// Each case starts a fresh ScannerLines and pairs read i with the code poll i must give. A code
// held back, as B2 in "two codes in one read", comes out on a later poll even when that poll reads
// nothing. The byte after a CR, as the LF in "LF of the pair in the next poll", is dropped rather
// than starting the next code.
TEST(ScannerLines, OneCodePerPollFromLinesEndedByCrAndOneMore) {
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        std::vector<std::string> codes; // per poll, "" for none
    };
    const Case cases[] = {
        {"code split over two polls", {"AB", "C\r\n", ""}, {"", "ABC", ""}},
        {"LF of the pair in the next poll", {"ABC\r", "\nDEF\r\n"}, {"ABC", "DEF"}},
        {"two codes in one read", {"A1\r\nB2\r\n", "", ""}, {"A1", "B2", ""}},
        {"lone CR LF", {"\r\n", "X\r\n"}, {"", "X"}},
        {"no CR yet", {"12345", "678"}, {"", ""}},
        {"kept as received", {" 12 \r\n"}, {" 12 "}},
        // What would part the fields or end the line of the export file becomes a blank.
        {"comma in a code", {"LOT,7\r\n"}, {"LOT 7"}},
        {"LF in a code", {"LOT\n7\r\n"}, {"LOT 7"}},
        {"LF before the pair", {"A,B\n\r\n", "C\r\n"}, {"A B ", "C"}},
    };
    for (const auto& c : cases) {
        ScannerLines lines;
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            // value_or("") maps a poll with no code to the empty string the table uses for none.
            EXPECT_EQ(lines.Poll(c.reads[i]).value_or(""), c.codes[i]) << c.what << ", poll " << i;
        }
    }
}

struct PollingFixture : ::testing::Test {
    // The raw pointer stays valid only while the reader that owns the port exists.
    ScriptedPort* port = new ScriptedPort; // handed to the reader
};

TEST_F(PollingFixture, QueuesScannedCodesInOrder) {
    // Port number 3, with 2 ms between polls.
    tPolling reader(std::unique_ptr<IPort>(port), 3, 2ms);
    port->feed("LOT-1\r\nLOT-2\r\n");
    reader.Start();
    ASSERT_TRUE(waitFor([&] { return reader.PendingCodes() == 2; }));
    EXPECT_EQ(reader.TakeCode(), "LOT-1");
    EXPECT_EQ(reader.TakeCode(), "LOT-2");
    EXPECT_EQ(reader.PendingCodes(), 0);
    // With nothing queued, TakeCode returns an empty string.
    EXPECT_EQ(reader.TakeCode(), "");
}

// Port number 0 lets the reader start but never read. The fed line is therefore still whole when
// the test reads it itself after 50 ms.
TEST_F(PollingFixture, NoPortNumberMeansNoReading) {
    auto* idlePort = port;
    {
        tPolling reader(std::unique_ptr<IPort>(port), 0, 1ms);
        idlePort->feed("LOT-1\r\n");
        reader.Start();
        std::this_thread::sleep_for(50ms);
        EXPECT_EQ(reader.PendingCodes(), 0);
        std::string left;
        EXPECT_TRUE(idlePort->Read(left, 25));
        EXPECT_EQ(left, "LOT-1\r\n") << "the idle reader must not touch the port";
    }
}

TEST_F(PollingFixture, TerminateEndsTheWaitForTheNextPoll) {
    // The 10-minute interval leaves the thread in its wait between polls, so Terminate has to cut
    // that wait short. The 5 s bound is margin for a loaded machine.
    tPolling reader(std::unique_ptr<IPort>(port), 3, std::chrono::minutes(10));
    reader.Start();
    const auto asked = std::chrono::steady_clock::now();
    reader.Terminate();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s);
}

TEST_F(PollingFixture, DestroyedWhileRunning) {
    // The owner may go away with the thread in the middle of its polls.
    auto reader = std::make_unique<tPolling>(std::unique_ptr<IPort>(port), 3, 1ms);
    port->feed("LOT-1\r\n");
    reader->Start();
    ASSERT_TRUE(waitFor([&] { return reader->PendingCodes() == 1; }));
    // The reader is destroyed while its thread still polls every 1 ms. The test passes if this
    // neither hangs nor crashes.
    reader.reset();
}

} // namespace
