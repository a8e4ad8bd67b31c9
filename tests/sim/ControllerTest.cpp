/*
 * Exercises the simulated controller through ControllerHarness. exchange sends bytes and returns
 * everything written back, wait moves simulated time on and returns what came out meanwhile, and
 * status returns the answer to a status query. Parameterised suites match whole outputs against
 * regular expressions for each command and each injected fault. Single tests check the status
 * fields, the shaft cup counter, the startup states, board reporting, power switching and line
 * handling.
 */
#include "CaseNames.h"
#include "ControllerTestHarness.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using ms = ControllerHarness::ms;

// The name feeds both CaseName and PrintTo. The command includes its CR, and expected is a regex
// for the entire output.
struct ExchangeCase {
    const char* name;
    std::string command;
    std::string expected; // a pattern for the whole output: echo, then the answer
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ExchangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerExchange : public testing::TestWithParam<ExchangeCase> {};

// Every command of the program against a working machine: the echo is the command without its
// CR, and the answer line (or the lone CR) follows.
TEST_P(ControllerExchange, EchoesThenAnswersInTheCommandsLayout) {
    // A fresh harness per case, brought to working, so each command meets the same state.
    ControllerHarness bench;
    bench.bringToWork();
    const ExchangeCase& c = GetParam();
    const std::string output = bench.exchange(c.command);
    // regex_match must cover the whole output, so a stray trailing byte fails the case.
    EXPECT_TRUE(std::regex_match(output, std::regex(c.expected))) << output;
}

// Built once and used as both command and expected echo, so the Configuration case checks that the
// text comes back unchanged.
const std::string install = installationText(4, 100);

// Most commands expect their echo followed by an answer or a lone CR. "T" returns its echo and CR,
// then a second line. An empty line returns nothing, and ESC is echoed alone. "R001100" expects
// 1600 digits, while "R099005" expects 32 digits followed by 48 zeros.
INSTANTIATE_TEST_SUITE_P(
    Commands, ControllerExchange,
    testing::Values(ExchangeCase{"StatusQuery", "A0\r", "A04001230\\d{3}\\d{4}\\d{15}\r"},
                    ExchangeCase{"StatusQueryWithAlarm", "A1\r", "A14001231\\d{3}\\d{4}\\d{15}\r"},
                    ExchangeCase{"Version", ">0\r", ">0KL3 SIM 1\\.00\r"},
                    ExchangeCase{"BoardType", ">1\r", ">112\r"},
                    ExchangeCase{"RotationClockwise", "-1\r", "-11\r"},
                    ExchangeCase{"RotationAnticlockwise", "-0\r", "-00\r"},
                    ExchangeCase{"RotationRead", "-2\r", "-2[01]\r"},
                    ExchangeCase{"TareDelay", "-30120009399\r", "-30120009399\r"},
                    ExchangeCase{"MagnetKindOne", "-41\r", "-41\r"},
                    ExchangeCase{"MagnetKindOther", "-40\r", "-40\r"},
                    ExchangeCase{"CalibrationFactors", "(0998100110001000\r",
                                 "\\(0998100110001000\r"},
                    ExchangeCase{"Configuration", "C" + install + "\r", "C" + install + "\r"},
                    ExchangeCase{"ZeroAfterReset", "Z\r", "Z\r"},
                    ExchangeCase{"ProgramPart", "F" + programText(7, 0, 50, 10) + "\r",
                                 "F" + programText(7, 0, 50, 10) + "\r"},
                    ExchangeCase{"ProgramPartCutShort", "F073\r", "F073\r"},
                    ExchangeCase{"ZeroRunningTotals", "V1\r", "V1\r"},
                    ExchangeCase{"ZeroLotTotals", "v1\r", "v1\r"},
                    ExchangeCase{"RunningTotalsPage", "V20\r", "V20( {7}0){15}\r"},
                    ExchangeCase{"LotTotalsPage", "v23\r", "v23( {7}0){15}\r"},
                    ExchangeCase{"CellReadings", "Q\r", "Q\\d{16}\r"},
                    ExchangeCase{"StoredTares", "R\r", "R\\d{16}\r"},
                    ExchangeCase{"TareTable", "R001100\r", "R001100\\d{1600}\r"},
                    ExchangeCase{"TareTableBeyondTheChain", "R099005\r", "R099005\\d{32}0{48}\r"},
                    ExchangeCase{"StoredNetStart", "S\r", "SOK\r"},
                    ExchangeCase{"EncoderStart", "T\r", "T\rT\\d{27}\r"},
                    ExchangeCase{"CalibrationStart", "P200\r", "P200\r"},
                    ExchangeCase{"EmptyCupStart", "N010\r", "N010\r"},
                    ExchangeCase{"TraceStart", "O1300\r", "O1300\r"},
                    ExchangeCase{"UnknownCommand", "X12\r", "X12\r"},
                    ExchangeCase{"EmptyLine", "\r", ""}, ExchangeCase{"Escape", "\x1b", "\x1b"}),
    CaseName());

// From the 30-character answer: position 0 is the state, 1–2 the program number (12 from the
// download), 3–5 the cup rate zero-padded to "087", and 7–9 a shaft cup between 1 and 100; the
// answer ends in CR.
TEST(ControllerStatus, CarriesEachFieldAtItsPosition) {
    ControllerHarness bench;
    bench.bringToWork();
    bench.wait(ms(1000));
    bench.download(evenProgram(12, 50, 10));
    bench.controller.setCupRate(87);
    const std::string status = bench.status();
    ASSERT_EQ(status.size(), 30u);
    EXPECT_EQ(status.substr(0, 1), "4");
    EXPECT_EQ(status.substr(1, 2), "12");
    EXPECT_EQ(status.substr(3, 3), "087");
    const int shaftCup = std::stoi(status.substr(7, 3));
    EXPECT_GE(shaftCup, 1);
    EXPECT_LE(shaftCup, 100);
    EXPECT_EQ(status.back(), '\r');

    // Without the end-stop fields the answer shrinks to 15 characters, and its first 14 match the
    // full answer.
    bench.controller.setEndStopFields(false);
    const std::string shortStatus = bench.status();
    EXPECT_EQ(shortStatus.size(), 15u);
    EXPECT_EQ(shortStatus.substr(0, 14), status.substr(0, 14));
}

// Forty samples 37 ms apart cover 1480 ms. The set of cups seen must be exactly 1 to 7, so the
// counter wraps at the configured chain and never shows 0 or 8.
TEST(ControllerStatus, ShaftCupRunsRoundTheConfiguredChain) {
    ControllerHarness bench;
    bench.bringToWork(2, 7);
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        bench.wait(ms(37));
        seen.insert(std::stoi(bench.status().substr(7, 3)));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Unconfigured, the status reads "000000" even after five seconds. An arbitrary "C12345" is stored
// but does not start it.
TEST(ControllerStatus, StartsOnlyOnceConfiguredAndThenWorksThroughItsStates) {
    ControllerHarness bench;
    bench.wait(ms(5000));
    EXPECT_EQ(bench.status().substr(0, 6), "000000");
    bench.exchange("C12345\r");
    EXPECT_EQ(bench.controller.configuration(), "12345");
    EXPECT_EQ(bench.controller.state(), '0');

    // After a proper configuration, samples 100 ms apart show states 1, 2, 3, 4, 4, and the cup
    // rate field reads 123.
    bench.configure();
    const std::string expected = "12344";
    std::string seen;
    for (int step = 0; step < 5; ++step) {
        seen += bench.status()[0];
        bench.wait(ms(100));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bench.status().substr(3, 3), "123");
}

// Board codes 0 to 3 answer ">1" with 00, 10, 11 and 12. ">0" returns whatever version text was
// set with the board.
TEST(ControllerBoard, ReportsTheBoardGenerationAndVersionSet) {
    ControllerHarness bench;
    const std::pair<int, std::string> boards[] = {{0, "00"}, {1, "10"}, {2, "11"}, {3, "12"}};
    for (const auto& [code, text] : boards) {
        bench.controller.setBoard(code, "V" + std::to_string(code));
        EXPECT_EQ(bench.exchange(">1\r"), ">1" + text + "\r");
        EXPECT_EQ(bench.exchange(">0\r"), ">0V" + std::to_string(code) + "\r");
    }
}

// While off, a command gets no echo and time passes silently. Switched on again, the controller is
// back in state 0 with no configuration and no program, and it stays there.
TEST(ControllerPower, SwitchedOffSaysNothingAndComesBackUnconfigured) {
    ControllerHarness bench;
    bench.bringToWork();
    bench.download({programText(3, 0, 50, 10), "031", "032", "033"});
    ASSERT_EQ(bench.controller.programNumber(), 3);

    bench.controller.setPowered(false);
    EXPECT_EQ(bench.exchange("A0\r"), "");
    EXPECT_EQ(bench.wait(ms(1000)), "");

    bench.controller.setPowered(true);
    EXPECT_EQ(bench.status().substr(0, 3), "000");
    EXPECT_EQ(bench.controller.configuration(), "");
    EXPECT_EQ(bench.wait(ms(1000)), "");
    EXPECT_EQ(bench.controller.state(), '0');
}

// An answer held back by LateAnswer is discarded by a power cycle, so nothing arrives within the
// following two seconds.
TEST(ControllerPower, OffDropsAStreamAndAnswersHeldBack) {
    ControllerHarness bench;
    bench.controller.injectFault(sim::ControllerFault::LateAnswer);
    bench.exchange("S\r");
    bench.controller.setPowered(false);
    bench.controller.setPowered(true);
    EXPECT_EQ(bench.wait(ms(2000)), "");
}

// Both patterns describe an unconfigured controller's reply to "A0" CR.
struct FaultCase {
    const char* name;
    sim::ControllerFault fault;
    std::string rightAway; // pattern of what comes at once for "A0" CR
    std::string later;     // pattern of what comes within the next two seconds
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerFaults : public testing::TestWithParam<FaultCase> {};

// The bench is not brought to work, so the answer begins with state 0.
TEST_P(ControllerFaults, ShapeTheNextExchangeAsInjected) {
    ControllerHarness bench;
    bench.controller.injectFault(GetParam().fault);
    const std::string rightAway = bench.exchange("A0\r");
    const std::string later = bench.wait(ms(2000));
    EXPECT_TRUE(std::regex_match(rightAway, std::regex(GetParam().rightAway))) << rightAway;
    EXPECT_TRUE(std::regex_match(later, std::regex(GetParam().later))) << later;
}

// NoEcho drops "A0" entirely, and LoseCharacter drops the "A". Garbage puts 3 to 8 non-CR bytes
// ahead of the full output. LateAnswer sends only the echo at once and the answer later.
// PartialAnswer cuts the answer to 14 characters with no CR.
INSTANTIATE_TEST_SUITE_P(
    Faults, ControllerFaults,
    testing::Values(
        FaultCase{"NoEcho", sim::ControllerFault::NoEcho, "0\\d{28}\r", ""},
        FaultCase{"LoseCharacter", sim::ControllerFault::LoseCharacter, "00\\d{28}\r", ""},
        FaultCase{"Garbage", sim::ControllerFault::Garbage, "[^\r]{3,8}A00\\d{28}\r", ""},
        FaultCase{"LateAnswer", sim::ControllerFault::LateAnswer, "A0", "0\\d{28}\r"},
        FaultCase{"PartialAnswer", sim::ControllerFault::PartialAnswer, "A00\\d{13}", ""}),
    CaseName());

// Both faults hit the first exchange, giving "1" alone. On the second, the echo is still missing
// but the answer "12\r" is whole. Only clearFaults brings the echo back.
TEST(ControllerFaults, NoEchoLastsUntilClearedWhileOtherFaultsStrikeOnce) {
    ControllerHarness bench;
    bench.controller.injectFault(sim::ControllerFault::NoEcho);
    bench.controller.injectFault(sim::ControllerFault::PartialAnswer);
    EXPECT_EQ(bench.exchange(">1\r"), "1");
    EXPECT_EQ(bench.exchange(">1\r"), "12\r");
    bench.controller.clearFaults();
    EXPECT_EQ(bench.exchange(">1\r"), ">112\r");
}

// The late answer to ">1" also holds back the whole next exchange, echo included. Nothing arrives
// through 999 ms, and at 1000 ms both answers come out in order.
TEST(ControllerFaults, LateAnswerHoldsBackWhatFollowsIt) {
    ControllerHarness bench;
    bench.controller.injectFault(sim::ControllerFault::LateAnswer);
    EXPECT_EQ(bench.exchange(">1\r"), ">1");
    EXPECT_EQ(bench.exchange(">0\r"), "");
    EXPECT_EQ(bench.wait(ms(999)), "");
    EXPECT_EQ(bench.wait(ms(1)), "12\r>0KL3 SIM 1.00\r");
}

// A 5000-character line is echoed but gets no answer, and the next command is read as a fresh
// line.
TEST(ControllerLine, AnOverlongLineIsDroppedAndTheNextCommandWorks) {
    ControllerHarness bench;
    const std::string flood(5000, '9');
    EXPECT_EQ(bench.exchange(flood + "\r"), flood);
    EXPECT_EQ(bench.exchange(">1\r"), ">112\r");
}

// Every byte is echoed, but the ESC discards the ">", leaving only "1" on the line. It gets the
// lone CR that the unknown "X12" gets, not the board answer "12".
TEST(ControllerLine, EscapeDropsAHalfTypedCommand) {
    ControllerHarness bench;
    EXPECT_EQ(bench.exchange(">\x1b"
                             "1\r"),
              ">\x1b"
              "1\r");
}

} // namespace
