/*
 * These tests check the controller's streaming modes: calibration (P), stored net (S), encoder
 * (T), empty cups (N) and trace (O). A valid start command makes the controller send a CR-ended
 * line every step, in a fixed layout, until ESC stops it; a start with a bad payload is only
 * echoed. Further tests follow the content of the lines. Streams keep to the latest configuration,
 * calibration converges on the sample weight, empty cups show up only beyond the limit, and traces
 * report their own extremes. The encoder header precedes the stream, and calibration starts from
 * the factors in use.
 */
#include "CaseNames.h"
#include "ControllerTestHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using ms = ControllerHarness::ms;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // Splits on CR; a trailing CR yields no empty final element, because the last getline finds
    // nothing and stops the loop.
    for (std::string line; std::getline(in, line, '\r');) {
        lines.push_back(line);
    }
    return lines;
}

struct StreamCase {
    const char* name;
    std::string start;
    std::string line; // pattern of every streamed line, without its CR
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(ControllerStreams, StreamLinesInTheirLayoutUntilEscape) {
    ControllerHarness bench;
    bench.bringToWork();
    bench.exchange(GetParam().start + "\r");
    const std::string streamed = bench.wait(ms(500));
    ASSERT_FALSE(streamed.empty());
    // The output ends on a CR, so the wait never cuts a line in half.
    EXPECT_EQ(streamed.back(), '\r');
    for (const std::string& line : linesOf(streamed)) {
        EXPECT_TRUE(std::regex_match(line, std::regex(GetParam().line))) << line;
    }
    // ESC is echoed by itself, with no CR, and nothing more streams afterwards.
    EXPECT_EQ(bench.exchange("\x1b"), "\x1b");
    EXPECT_EQ(bench.wait(ms(500)), "");
}

INSTANTIATE_TEST_SUITE_P(Tests, ControllerStreams,
                         testing::Values(StreamCase{"Calibration", "P250", "P[1-4]\\d{12}"},
                                         StreamCase{"StoredNet", "S", "S[1-4]\\d{12}"},
                                         StreamCase{"Encoder", "T", "T\\d{27}"},
                                         StreamCase{"EmptyCups", "N010", "N[1-4]\\d{4}[+-]\\d{3}"},
                                         StreamCase{"Trace", "O2300", "O\\d{412}"}),
                         CaseName());

TEST(ControllerStreams, AStartWithABadPayloadIsOnlyAcknowledged) {
    ControllerHarness bench;
    // A start with no payload, a payload that is not a number, or a payload where none is taken is
    // echoed with a CR, and no line follows within 100 ms.
    for (const std::string start : {"P", "Pabc", "S1", "N", "O", "Ox300", "Tx"}) {
        EXPECT_EQ(bench.exchange(start + "\r"), start + "\r");
        EXPECT_EQ(bench.wait(ms(100)), "") << start;
    }
}

// A configuration that shrinks the chain or the lines while the stored-net test streams: every
// later line names a line and a cup the machine has now.
TEST(ControllerStreams, StayOnTheChainOfTheLatestConfiguration) {
    const struct {
        int streamedMs; // 10 ms a step: 125 steps end on line 2 of 4, 127 on line 4
        int lines;
    } cases[] = {{1250, 4}, {1270, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        ControllerHarness bench;
        // The stream starts on a controller that was never configured, and the configuration then
        // arrives mid-stream.
        bench.exchange("S\r");
        bench.wait(ms(c.streamedMs));
        bench.configure(c.lines, 1);
        const auto lines = linesOf(bench.wait(ms(500)));
        // At 10 ms a step, 500 ms give up to 50 lines, so at least 40 show that the stream went on
        // after the new configuration.
        ASSERT_GE(lines.size(), 40u);
        for (const std::string& line : lines) {
            // Character 1 is the line digit and characters 2 to 5 the cup, which must be 0001 now
            // that the chain has a single cup.
            EXPECT_LE(line[1] - '0', c.lines) << line;
            EXPECT_EQ(line.substr(2, 4), "0001") << line;
        }
    }
}

TEST(ControllerStreams, CalibrationConvergesOnTheSampleLineByLine) {
    ControllerHarness bench;
    bench.bringToWork(3, 100);
    bench.exchange("P250\r");
    const auto lines = linesOf(bench.wait(ms(1500)));
    ASSERT_GE(lines.size(), 120u);

    int expectedPasses[3] = {0, 0, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A P line is "P", the line digit, a four-digit pass count, a four-digit factor and a
        // four-digit weight.
        const int line = lines[i][1] - '1';
        // On three lines the line digits go 1, 2, 3, 1, and so on, and each line's pass count
        // rises by one.
        ASSERT_EQ(line, static_cast<int>(i % 3)) << "lines take turns";
        EXPECT_EQ(std::stoi(lines[i].substr(2, 4)), ++expectedPasses[line]);
    }
    // The last six lines are two passes of each of the three lines, and all of them must weigh
    // within 2 of the sample of 250.
    for (std::size_t i = lines.size() - 6; i < lines.size(); ++i) {
        EXPECT_NEAR(std::stoi(lines[i].substr(10, 4)), 250, 2) << lines[i];
    }
    const auto lastFactor = [&](std::size_t back) {
        return std::stoi(lines[lines.size() - back].substr(6, 4));
    };
    // With three lines, counting back 1 and 4 picks the same line one pass apart, so a settled
    // factor moves by 3 at most.
    EXPECT_NEAR(lastFactor(1), lastFactor(4), 3);
}

TEST(ControllerStreams, EmptyCupsAreReportedOnlyBeyondTheLimit) {
    ControllerHarness bench;
    bench.exchange("N012\r");
    const auto lines = linesOf(bench.wait(ms(3000)));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // From character 6 on, the text is a signed deviation such as "+013"; with limit 012, only
        // deviations beyond 12 may show up.
        EXPECT_GT(std::abs(std::stoi(line.substr(6))), 12) << line;
        EXPECT_LE(std::stoi(line.substr(2, 4)), 100) << line;
    }
}

TEST(ControllerStreams, TracesRiseAboveTheThresholdAndReportTheirExtremes) {
    ControllerHarness bench;
    bench.exchange("O1500\r");
    const auto lines = linesOf(bench.wait(ms(1000)));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::vector<int> samples;
        // After "O" and three four-digit fields, characters 13 to 412 are 100 samples of four
        // digits.
        for (std::size_t at = 13; at < line.size(); at += 4) {
            samples.push_back(std::stoi(line.substr(at, 4)));
        }
        ASSERT_EQ(samples.size(), 100u);
        // Characters 5 to 8 must hold the smallest sample and characters 9 to 12 the largest.
        EXPECT_EQ(std::stoi(line.substr(5, 4)), *std::min_element(samples.begin(), samples.end()));
        EXPECT_EQ(std::stoi(line.substr(9, 4)), *std::max_element(samples.begin(), samples.end()));
        EXPECT_GT(std::stoi(line.substr(9, 4)), 500);
        EXPECT_LT(samples.front(), samples[50]) << "the cup rolls on after the trace starts";
    }
}

TEST(ControllerStreams, EncoderHeaderIsTheFirstReadingOfTheStream) {
    ControllerHarness bench;
    const std::string output = bench.exchange("T\r");
    // The echo is followed at once by a 28-character header, before any time passes.
    ASSERT_EQ(output.substr(0, 2), "T\r");
    const auto lines = linesOf(bench.wait(ms(100)));
    ASSERT_FALSE(lines.empty());
    const std::string header = output.substr(2, 28);
    // Field 4 to 7 of the header is smaller than the same field of the first streamed line, so the
    // header is the earliest reading.
    EXPECT_LT(std::stoi(header.substr(4, 4)), std::stoi(lines[0].substr(4, 4)));
}

TEST(ControllerStreams, CalibrationStartsFromTheFactorsInUse) {
    const auto firstAndLastFactor = [](const std::string& factors) {
        ControllerHarness bench;
        bench.bringToWork(1, 100);
        // Only the first factor differs from 1000 in each call: 0800 starts low and 1200 starts
        // high.
        bench.exchange("(" + factors + "\r");
        bench.exchange("P200\r");
        const auto lines = linesOf(bench.wait(ms(500)));
        return std::make_pair(std::stoi(lines.front().substr(6, 4)),
                              std::stoi(lines.back().substr(6, 4)));
    };
    const auto [fromLow, settledLow] = firstAndLastFactor("0800100010001000");
    EXPECT_LT(fromLow, settledLow - 50);
    const auto [fromHigh, settledHigh] = firstAndLastFactor("1200100010001000");
    EXPECT_GT(fromHigh, settledHigh + 50);
    // Both starts settle on the same factor to within 6.
    EXPECT_NEAR(settledLow, settledHigh, 6);
    // A factor text ending in 'x' is not taken, so calibration starts near where it settles
    // instead of from 800.
    const auto [ignored, settled] = firstAndLastFactor("080010001000100x");
    EXPECT_NEAR(ignored, settled, 20);
}

} // namespace
