/*
 * Drives sim::RejectStation directly with a clock moved by hand. ask sends one command ended by a
 * carriage return and collects the output at the same instant. run advances the clock in 10 ms
 * steps, and statesDuring records each state change. The options set decimals code 2, fill 50,
 * discharge 3, 100 grams per second and 100 ms steps, so every answer and timing below can be
 * checked by number.
 */
#include "RejectStation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using sim::Clock;
using sim::RejectStation;

class RejectStationTest : public ::testing::Test {
protected:
    // Gives the station its starting time before any command.
    RejectStationTest() { station.advance(now); }

    std::string ask(const std::string& command) {
        station.receive(command + "\r", now);
        return station.takeOutput(now);
    }
    // Moves in 10 ms steps, overshooting when the time is not a multiple of 10 ms.
    void run(Clock::duration time) {
        for (const auto end = now + time; now < end;) {
            now += 10ms;
            station.advance(now);
        }
    }
    // The states the station passes through in the given time, each once.
    std::vector<int> statesDuring(Clock::duration time) {
        // Sampled every 10 ms, so a state shorter than a step can be missed.
        std::vector<int> seen{station.state()};
        for (const auto end = now + time; now < end;) {
            run(10ms);
            if (station.state() != seen.back()) {
                seen.push_back(station.state());
            }
        }
        return seen;
    }

    static RejectStation::Options options() {
        RejectStation::Options o;
        o.decimalsCode = 2;
        o.fillTime = 50;
        o.dischargeTime = 3;
        o.gramsPerSecond = 100;
        o.stepTime = 100ms;
        return o;
    }

    Clock::time_point now{};
    RejectStation station{options()};
};

TEST_F(RejectStationTest, AnswersEachCommandInItsLayoutWithoutEcho) {
    const struct {
        const char* command;
        const char* answer;
    } cases[] = {
        {"D", "---2\r"}, {"P", "---05000300\r"}, {"T", "---0000000000000000\r"}, {"V", "---\r"},
        {"Z", "---\r"},  {"M", "---\r"},         {"P", "---05000310\r"},         {"X", ""},
        {"DD", ""},
    };
    // Answers start with "---" and carry no echo. The P answer changes from ending "00" to "10"
    // after M. Unknown or doubled commands get no answer.
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.command), c.answer) << c.command;
    }
}

TEST_F(RejectStationTest, InjectedErrorAnswersOnceAndSetErrorUntilCleared) {
    // An injected error answers one command only. setError answers every command until it is
    // cleared with nullopt.
    station.injectError(7);
    EXPECT_EQ(ask("T"), "E07\r");
    EXPECT_EQ(ask("D"), "---2\r");
    station.setError(14);
    EXPECT_EQ(ask("D"), "E14\r");
    EXPECT_EQ(ask("Z"), "E14\r");
    station.setError(std::nullopt);
    EXPECT_EQ(ask("D"), "---2\r");
}

TEST_F(RejectStationTest, CycleTaresThenLoadsWhileTheMachineWorks) {
    ask("M");
    // Starting the cycle passes through states 3 and 4 to 5 within 450 ms.
    EXPECT_EQ(statesDuring(450ms), (std::vector<int>{0, 3, 4, 5}));
    station.setWeightGrowth(true);
    EXPECT_EQ(statesDuring(300ms), (std::vector<int>{5, 6, 7, 5}));
    EXPECT_GT(station.rejectGrams(), 20);
}

TEST_F(RejectStationTest, WeightGrowsInTheStationUnitAndSurvivesTheDischarge) {
    ask("M");
    station.setWeightGrowth(true);
    // Ten seconds at 100 grams per second gives about 1000 grams.
    run(10s);
    const double grams = station.rejectGrams();
    EXPECT_NEAR(grams, 1000, 20);
    const std::string weights = ask("T");
    ASSERT_EQ(weights.size(), 20u);
    // The T answer is 20 characters, and characters 11 to 18 hold the reject weight in the station
    // unit, grams / 10. For example, 1000 grams reads as 100.
    EXPECT_EQ(std::stol(weights.substr(11, 8)), static_cast<long>(grams) / 10);

    station.setWeightGrowth(false);
    ask("V");
    // Discharge runs through states 1 to 5 and keeps the reject weight. Only Z clears it.
    EXPECT_EQ(statesDuring(1s), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_NEAR(station.rejectGrams(), grams, 1);
    ask("Z");
    EXPECT_EQ(ask("T"), "---0000000000000000\r");
}

TEST_F(RejectStationTest, AHeldDischargeStartsAtOnceAndAnswersOnRelease) {
    ask("M");
    run(450ms);
    // A held V starts the discharge at once (state 1) but withholds its answer and every later
    // answer until release.
    station.holdAnswer('V');
    EXPECT_EQ(ask("D"), "---2\r");
    EXPECT_EQ(ask("V"), "");
    EXPECT_EQ(station.state(), 1);
    EXPECT_TRUE(station.holdingAnswer());
    EXPECT_EQ(ask("P"), "");
    run(100ms);
    EXPECT_EQ(station.takeOutput(now), "");

    station.releaseAnswer();
    EXPECT_FALSE(station.holdingAnswer());
    // On release the held V answer comes first, then P, now ending "11".
    EXPECT_EQ(station.takeOutput(now), "---\r---05000311\r");
    EXPECT_EQ(ask("V"), "---\r");
}

TEST_F(RejectStationTest, ASilentStationSaysNothingHeldOrNot) {
    // Silence drops held answers too, whether it is set before holding or before release.
    station.setSilent(true);
    station.holdAnswer('D');
    EXPECT_EQ(ask("D"), "");
    station.releaseAnswer();
    EXPECT_EQ(station.takeOutput(now), "");

    station.setSilent(false);
    station.holdAnswer('T');
    EXPECT_EQ(ask("T"), "");
    station.setSilent(true);
    station.releaseAnswer();
    EXPECT_EQ(station.takeOutput(now), "");
    station.setSilent(false);
    EXPECT_EQ(ask("D"), "---2\r");
}

TEST_F(RejectStationTest, NoiseAndEscapeDoNotMakeACommand) {
    // The noise and the escape are discarded, so the D that follows still forms a command. Line
    // feeds around D are ignored.
    station.receive("xx\x1b", now);
    EXPECT_EQ(ask("D"), "---2\r");
    station.receive("\nD\r\n", now);
    EXPECT_EQ(station.takeOutput(now), "---2\r");
}

} // namespace
