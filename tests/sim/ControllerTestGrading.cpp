/*
 * Tests how the simulated controller grades fruit. Each fruit's weight is added to a running total
 * and a lot total for its line and calibre. The tests read these back as 15-field pages through
 * commands such as "V20" and "v23" and compare them with gramsGraded and runningTotal. They also
 * cover when a downloaded program takes effect, which totals each zeroing command clears, and how
 * a lot ends by itself or on command.
 */
#include "CaseNames.h"
#include "ControllerTestHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ms = ControllerHarness::ms;

// The 15 fields of a totals page as the program cuts them: 8 characters each after the echo.
std::array<long long, 15> pageFields(ControllerHarness& bench, const std::string& command) {
    // The output starts with the echoed command, so cutting its length leaves the answer: 15
    // fields of 8 characters plus CR, 121 in all.
    const std::string output = bench.exchange(command + "\r");
    const std::string answer = output.substr(command.size());
    EXPECT_EQ(answer.size(), 121u) << output;
    std::array<long long, 15> fields{};
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // stoll skips the leading blanks of a field, so "       0" reads as 0.
        fields[k] = std::stoll(answer.substr(8 * k, 8));
    }
    return fields;
}

// Adds the four pages "2" + '0' to '3', 60 fields, for the running totals ('V') or the lot totals
// ('v').
long long pagesSum(ControllerHarness& bench, char letter) {
    long long sum = 0;
    for (char page = '0'; page < '4'; ++page) {
        for (long long field : pageFields(bench, std::string(1, letter) + "2" + page)) {
            sum += field;
        }
    }
    return sum;
}

// Starts from the harness's fast options and changes only the fruit weight distribution.
sim::Controller::Options withFruit(int mean, int spread) {
    auto options = ControllerHarness::fastOptions();
    options.fruitMean = mean;
    options.fruitSpread = spread;
    return options;
}

// With a spread of 0, every fruit weighs exactly 155. Only the calibre listed for each line may
// hold a total, and that total must be a whole number of fruits, a multiple of 155. The totals
// over all lines and calibres must add up to gramsGraded.
TEST(ControllerGrading, EachLineGradesByItsOwnThresholds) {
    ControllerHarness bench(withFruit(155, 0));
    bench.bringToWork();
    bench.download({programText(5, 0, 100, 10), programText(5, 1, 100, 20), "052",
                    programText(5, 3, 160, 10)});
    ASSERT_EQ(bench.controller.programNumber(), 5);
    bench.wait(ms(3000));

    // 155 lies in 150..160 on line 1, in 140..160 on line 2; line 3 has no thresholds and
    // line 4 starts above it.
    const int calibreOfLine[] = {6, 3, 0, 0};
    long long graded = 0;
    for (int line = 1; line <= 4; ++line) {
        for (int calibre = 1; calibre <= 15; ++calibre) {
            const long long total = bench.controller.runningTotal(line, calibre);
            if (calibre == calibreOfLine[line - 1]) {
                EXPECT_GT(total, 0) << line;
                EXPECT_EQ(total % 155, 0) << line;
            } else {
                EXPECT_EQ(total, 0) << line << "/" << calibre;
            }
            graded += total;
        }
    }
    EXPECT_EQ(bench.controller.gramsGraded(), graded);
}

// The fullest field must be index 6 or 7, the two calibres around the mean. More than five
// calibres must hold fruit, and calibres 3 and 13 together must stay below the peak.
TEST(ControllerGrading, ANormalCropPeaksAroundItsMeanAndThePagesAddUp) {
    ControllerHarness bench(withFruit(180, 40));
    bench.bringToWork();
    bench.download(evenProgram(9, 40, 20));
    bench.wait(ms(20000));

    const auto fields = pageFields(bench, "V20");
    const auto peak = std::max_element(fields.begin(), fields.end()) - fields.begin();
    // Calibres 8 (180..200) and 7 (160..180) straddle the mean.
    EXPECT_TRUE(peak == 6 || peak == 7) << peak;
    EXPECT_GT(std::count_if(fields.begin(), fields.end(), [](long long f) { return f > 0; }), 5);
    EXPECT_LT(fields[2] + fields[12], fields[peak]);

    EXPECT_GT(bench.controller.gramsGraded(), 0);
    // Both sets of pages must account for every gram graded, so no fruit falls outside the 60
    // fields.
    EXPECT_EQ(pagesSum(bench, 'V'), bench.controller.gramsGraded());
    EXPECT_EQ(pagesSum(bench, 'v'), bench.controller.gramsGraded());
}

// With a weight step of 3, the pages count controller units, so the page sum times 3 equals
// gramsGraded.
TEST(ControllerGrading, TotalsStayInControllerUnitsWhenAUnitIsSeveralGrams) {
    auto options = withFruit(60, 10);
    options.weightStep = 3;
    ControllerHarness bench(options);
    bench.bringToWork();
    bench.download(evenProgram(2, 20, 6));
    bench.wait(ms(5000));
    EXPECT_GT(bench.controller.gramsGraded(), 0);
    EXPECT_EQ(pagesSum(bench, 'V') * 3, bench.controller.gramsGraded());
}

TEST(ControllerGrading, AProgramTakesEffectOnlyWithAllFourLinesOfOneNumber) {
    ControllerHarness bench;
    const auto first = evenProgram(4, 50, 10);
    const auto second = evenProgram(6, 50, 10);
    bench.exchange("F" + first[0] + "\r");
    bench.exchange("F" + first[1] + "\r");
    bench.exchange("F" + second[2] + "\r");
    bench.exchange("F" + first[3] + "\r");
    EXPECT_EQ(bench.controller.programNumber(), 0);
    bench.exchange("F" + second[0] + "\r");
    bench.exchange("F" + second[1] + "\r");
    bench.exchange("F06x" + second[3].substr(4) + "\r");
    EXPECT_EQ(bench.controller.programNumber(), 0);
    bench.exchange("F" + second[2] + "\r");
    bench.exchange("F" + second[3] + "\r");
    EXPECT_EQ(bench.controller.programNumber(), 6);
}

struct ZeroingCase {
    const char* name;
    std::string command;
    bool runningZeroed;
    bool lotZeroed;
};

void PrintTo(const ZeroingCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerZeroing : public testing::TestWithParam<ZeroingCase> {};

// After two seconds of grading, each command is echoed with a CR. gramsGraded follows the running
// totals, not the lot totals.
TEST_P(ControllerZeroing, ClearsOnlyItsOwnTotals) {
    ControllerHarness bench;
    bench.bringToWork();
    bench.download(evenProgram(1, 0, 30));
    bench.wait(ms(2000));
    const long long before = pagesSum(bench, 'V');
    ASSERT_GT(before, 0);

    EXPECT_EQ(bench.exchange(GetParam().command + "\r"), GetParam().command + "\r");
    EXPECT_EQ(pagesSum(bench, 'V'), GetParam().runningZeroed ? 0 : before);
    EXPECT_EQ(pagesSum(bench, 'v'), GetParam().lotZeroed ? 0 : before);
    EXPECT_EQ(bench.controller.gramsGraded(), GetParam().runningZeroed ? 0 : before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ControllerZeroing,
                         testing::Values(ZeroingCase{"RunningTotals", "V1", true, false},
                                         ZeroingCase{"LotTotals", "v1", false, true},
                                         ZeroingCase{"Both", "Z", true, true},
                                         ZeroingCase{"UnknownSet", "V2", false, false}),
                         CaseName());

struct LotEndCase {
    const char* name;
    long long grams;
    long long fruit;
};

void PrintTo(const LotEndCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerLotEnd : public testing::TestWithParam<LotEndCase> {};

// Each fruit weighs 150, so every criterion ends the lot at exactly 3000: 3000 g, 20 fruits, or
// 2901 g, which the 20th fruit crosses. Two more seconds add nothing. "v1" restarts the lot. A
// second lot brings the lot pages back to 3000, while gramsGraded reaches 6000 because "v1" leaves
// the running totals.
TEST_P(ControllerLotEnd, EndsByItselfStopsGradingAndRestartsOnZeroing) {
    auto options = withFruit(150, 0);
    options.lotEndGrams = GetParam().grams;
    options.lotEndFruit = GetParam().fruit;
    ControllerHarness bench(options);
    bench.bringToWork();
    bench.download(evenProgram(1, 0, 30));
    bench.wait(ms(5000));

    EXPECT_EQ(bench.controller.state(), '5');
    EXPECT_EQ(bench.status()[0], '5');
    EXPECT_EQ(bench.controller.gramsGraded(), 3000);
    bench.wait(ms(2000));
    EXPECT_EQ(pagesSum(bench, 'v'), 3000);

    bench.exchange("v1\r");
    EXPECT_EQ(bench.controller.state(), '4');
    bench.wait(ms(5000));
    EXPECT_EQ(bench.controller.state(), '5');
    EXPECT_EQ(pagesSum(bench, 'v'), 3000);
    EXPECT_EQ(bench.controller.gramsGraded(), 6000);
}

INSTANTIATE_TEST_SUITE_P(Criteria, ControllerLotEnd,
                         testing::Values(LotEndCase{"Grams", 3000, 0}, LotEndCase{"Fruit", 0, 20},
                                         LotEndCase{"GramsReachedInsideAFruit", 2901, 0}),
                         CaseName());

// An endLot before the controller reaches state 4 has no effect. Once working, endLot moves it to
// state 5, and "V1" returns it to state 4.
TEST(ControllerLotEnd, EndsOnCommandOnlyWhileWorking) {
    ControllerHarness bench;
    bench.configure();
    bench.controller.endLot();
    bench.wait(ms(400));
    EXPECT_EQ(bench.controller.state(), '4');
    bench.controller.endLot();
    EXPECT_EQ(bench.controller.state(), '5');
    bench.exchange("V1\r");
    EXPECT_EQ(bench.controller.state(), '4');
}

} // namespace
