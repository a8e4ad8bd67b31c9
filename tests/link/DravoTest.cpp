/*
 * These tests drive cDravo over a ScriptedPort and compare what it writes and parses with fixed
 * expectations. Three parameterized suites cover the link's behaviour: exchanges whose answer is
 * parsed, commands acknowledged by a lone CR, and reads that get no answer. Each answered case
 * pairs a call with its command, a scripted answer and a Describe function that flattens the
 * parsed record into a "|"-joined string. Unanswered cases first prime a record with a good
 * answer, then check that a silent line leaves it untouched and reports through the messenger.
 * Single tests cover failed writes, answers arriving in pieces, and a stray acknowledgement left
 * on the line.
 */
#include "DravoTestLink.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using Call = std::function<bool(cDravo&)>;
using Describe = std::function<std::string(const cDravo&)>;

// Puts "|" only between fields, so {"a","b"} with count 2 gives "a|b"; empty fields still get
// their separators, which is how a short answer shows up as a run of bars.
template <typename Fields> std::string joined(const Fields& fields, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += (i ? "|" : "") + fields[i];
    }
    return text;
}

// The five end stops come last, so a status without them ends in "0012" plus five bars: one before
// the join and four inside it.
std::string describeState(const cDravo& d) {
    const rcStateMachine s = d.GetState();
    return s.stateCode + "|" + s.programNumber + "|" + s.cupRate + "|" + s.flag + "|" + s.shaftCup +
           "|" + s.badCups + "|" + joined(s.endStops, 5);
}

// Shows the status in brackets, then fields 0, 1 and 14 (the first, second and last of fifteen); a
// record never filled reads "[]||".
std::string describeTotals(const rcRichiestaTotali& t) {
    return "[" + t.status + "]" + t.fields[0] + "|" + t.fields[1] + "|" + t.fields[14];
}

// Fifteen 8-character totals: "   12345", then 2, 3, … right-aligned.
std::string totalsLine() {
    std::string line = "   12345";
    for (int k = 2; k <= 15; ++k) {
        // Each total is right-aligned in 8 characters, so k = 2 gives seven blanks then "2"; the
        // fifteen fields make a 120-character line before the CR.
        line += rightAligned(k, 8);
    }
    return line + "\r";
}

// What the controller gets, what it answers, and what the link makes of it.
struct AnsweredCase {
    std::string name;
    Call call;
    std::string command; // without its CR
    std::string answer;
    Describe describe;
    std::string expected;
};
// gtest uses this overload to print a parameter in failure output, so a failing case is shown by
// its name instead of its bytes.
void PrintTo(const AnsweredCase& c, std::ostream* os) {
    *os << c.name;
}

class AnsweredExchange : public ::testing::TestWithParam<AnsweredCase> {};

// Only the exact command has an answer scripted, so a wrong command fails on the written text. The
// empty event list proves a good exchange neither beeps nor shows a box.
TEST_P(AnsweredExchange, WritesTheCommandAndParsesTheAnswer) {
    const AnsweredCase& c = GetParam();
    DravoTestLink t;
    t.port->answer(c.command, c.answer);
    EXPECT_TRUE(c.call(t.link));
    EXPECT_EQ(t.port->written(), c.command + "\r");
    EXPECT_EQ(c.describe(t.link), c.expected);
    EXPECT_TRUE(t.messenger.events.empty());
}

const Describe kBoard = [](const cDravo& d) { return std::to_string(d.GetBoardType()); };
const Describe kRotation = [](const cDravo& d) { return std::to_string(d.GetRotation()); };
const Describe kCells = [](const cDravo& d) { return joined(d.GetCells().fields, 9); };
// The board cases fix the mapping: "12" gives 3, "10" gives 1, and "00", an empty answer or a
// one-character answer all give 0.
const Call kBoardType = [](cDravo& d) { return d.ReadBoardType(500); };

// The last argument names each instance after its case, so case names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Dravo, AnsweredExchange,
    ::testing::Values(
        AnsweredCase{"StatusWithEndStops", [](cDravo& d) { return d.QueryState(500); }, "A0",
                     "407123x0450012001002003004005\r", describeState,
                     "4|07|123|x|045|0012|001|002|003|004|005"},
        AnsweredCase{"ShortStatusWithAlarm",
                     [](cDravo& d) {
                         // With the alarm set the same query goes out as "A1". Its answer here
                         // stops after the bad-cup count, leaving all five end stops empty.
                         d.alarmOn = true;
                         return d.QueryState(500);
                     },
                     "A1", "407123x0450012\r", describeState, "4|07|123|x|045|0012|||||"},
        AnsweredCase{
            "Version", [](cDravo& d) { return d.ReadVersion(500); }, ">0", "KL3 2.07\r",
            [](const cDravo& d) { return d.GetVersion() + (d.HasVersion() ? "|has" : "|none"); },
            "KL3 2.07|has"},
        AnsweredCase{"BoardKL31", kBoardType, ">1", "12\r", kBoard, "3"},
        AnsweredCase{"BoardKL2mod", kBoardType, ">1", "10\r", kBoard, "1"},
        AnsweredCase{"BoardFirstGeneration", kBoardType, ">1", "00\r", kBoard, "0"},
        AnsweredCase{"BoardEmptyAnswer", kBoardType, ">1", "\r", kBoard, "0"},
        AnsweredCase{"BoardSecondCharacterNotADigit", kBoardType, ">1", "1\r", kBoard, "0"},
        AnsweredCase{"RotationAnticlockwise", [](cDravo& d) { return d.ReadRotation(500); }, "-2",
                     "0\r", kRotation, "0"},
        AnsweredCase{"SetRotationClockwise", [](cDravo& d) { return d.SetRotation(500, true); },
                     "-1", "1\r", kRotation, "1"},
        AnsweredCase{"SetRotationAnythingButZeroIsClockwise",
                     [](cDravo& d) { return d.SetRotation(500, false); }, "-0", "?\r", kRotation,
                     "1"},
        AnsweredCase{
            "Totals", [](cDravo& d) { return d.ReadTotals(5000, "20"); }, "V20", totalsLine(),
            [](const cDravo& d) {
                // The lot totals are also described, to prove that "V" fills only the totals and
                // leaves the lot record empty ("[]||"); the "v" case below checks the reverse.
                return describeTotals(d.GetTotals()) + "/" + describeTotals(d.GetLotTotals());
            },
            "[ ]   12345|       2|      15/[]||"},
        AnsweredCase{
            "LotTotals", [](cDravo& d) { return d.ReadLotTotals(5000, "23"); }, "v23", totalsLine(),
            [](const cDravo& d) {
                return describeTotals(d.GetLotTotals()) + "/" + describeTotals(d.GetTotals());
            },
            "[ ]   12345|       2|      15/[]||"},
        // The echoed letter opens the answer, so the fields start at position 2.
        AnsweredCase{"FourCells", [](cDravo& d) { return d.ReadCells("Q", 1500, false); }, "Q",
                     "0012003400560078\r", kCells, "0012|0034|0056|0078|||||"},
        AnsweredCase{"NineCells", [](cDravo& d) { return d.ReadCells("R", 1500, true); }, "R",
                     "000100020003000400050006000700080009\r", kCells,
                     "0001|0002|0003|0004|0005|0006|0007|0008|0009"}),
    [](const auto& info) { return info.param.name; });

// Commands answered by a lone CR only.
struct SentCase {
    std::string name;
    Call call;
    // The whole text expected on the line, CR included.
    std::string written;
};
void PrintTo(const SentCase& c, std::ostream* os) {
    *os << c.name;
}

class SentCommand : public ::testing::TestWithParam<SentCase> {};

// Nothing is scripted beyond the port's default acknowledgement, so success means the call
// accepted that acknowledgement and wrote exactly one command.
TEST_P(SentCommand, WritesExactlyTheCommand) {
    const SentCase& c = GetParam();
    DravoTestLink t;
    EXPECT_TRUE(c.call(t.link));
    EXPECT_EQ(t.port->written(), c.written);
    EXPECT_TRUE(t.messenger.events.empty());
}

// The tare-delay cases fix the layout "-3" + 3 + 3 + 2 + 2 zero-filled digits: 300, 999 and
// negatives give 000, 80 and 95 give 93, 120 gives 99, and -7 gives 00. For the magnets, 1 gives
// "-41" and any other kind "-40". Calibration blanks are sent as zeros.
INSTANTIATE_TEST_SUITE_P(
    Dravo, SentCommand,
    ::testing::Values(
        SentCase{"Configuration", [](cDravo& d) { return d.SendLetter("C", "0123 45"); },
                 "C0123 45\r"},
        SentCase{"LetterAlone", [](cDravo& d) { return d.SendLetter("Z"); }, "Z\r"},
        SentCase{"TareDelayOutOfRange",
                 [](cDravo& d) { return d.SetTareDelay(500, 300, 999, 80, 120); },
                 "-30000009399\r"},
        SentCase{"TareDelayAtTheLimits",
                 [](cDravo& d) { return d.SetTareDelay(500, 255, 998, 85, 99); }, "-32559988599\r"},
        SentCase{"TareDelayZeroFilled", [](cDravo& d) { return d.SetTareDelay(500, 7, 40, 94, 0); },
                 "-30070409400\r"},
        SentCase{"PointAboveRange", [](cDravo& d) { return d.SetTareDelay(500, 0, 0, 95, 5); },
                 "-30000009305\r"},
        SentCase{"TareDelayNegativeAsZero",
                 [](cDravo& d) { return d.SetTareDelay(500, -5, -1, 90, -7); }, "-30000009000\r"},
        SentCase{"MagnetsKind1", [](cDravo& d) { return d.SetMagnetType(500, 1); }, "-41\r"},
        SentCase{"MagnetsOtherKind", [](cDravo& d) { return d.SetMagnetType(500, 2); }, "-40\r"},
        SentCase{"CalibrationFactorsBlanksAsZeros",
                 [](cDravo& d) { return d.SetCalibrationFactors(" 9871000 9991001"); },
                 "(0987100009991001\r"}),
    [](const auto& info) { return info.param.name; });

// A read that gets no answer reports it and keeps the record of the previous exchange.
struct UnansweredCase {
    std::string name;
    Call call;
    std::string command;
    // Answer for the priming call, so there is a previous record to lose.
    std::string goodAnswer;
    Describe kept;
    // The box text expected after the beep; empty means no event at all, since beepAndShow then
    // returns an empty list.
    std::string message;
};
void PrintTo(const UnansweredCase& c, std::ostream* os) {
    *os << c.name;
}

class UnansweredRead : public ::testing::TestWithParam<UnansweredCase> {};

TEST_P(UnansweredRead, ReportsAndKeepsThePreviousRecord) {
    const UnansweredCase& c = GetParam();
    DravoTestLink t;
    t.port->answer(c.command, c.goodAnswer);
    ASSERT_TRUE(c.call(t.link));
    const std::string before = c.kept(t.link);

    // From here the port answers nothing, so the second call must time out within its budget.
    t.port->answerLines = false;
    EXPECT_FALSE(c.call(t.link));
    EXPECT_EQ(c.kept(t.link), before);
    EXPECT_EQ(t.messenger.events, beepAndShow(c.message));
}

INSTANTIATE_TEST_SUITE_P(
    Dravo, UnansweredRead,
    ::testing::Values(
        UnansweredCase{"StatusNeverShowsABox", [](cDravo& d) { return d.QueryState(30); }, "A0",
                       "407123x0450012001002003004005\r", describeState, ""},
        UnansweredCase{"Version", [](cDravo& d) { return d.ReadVersion(30); }, ">0", "V1\r",
                       [](const cDravo& d) { return d.GetVersion(); },
                       "Il comando di versione non ha ricevuto una risposta corretta"},
        UnansweredCase{"BoardType", [](cDravo& d) { return d.ReadBoardType(30); }, ">1", "12\r",
                       kBoard, "Il comando di type non ha ricevuto una risposta corretta"},
        UnansweredCase{"Rotation", [](cDravo& d) { return d.ReadRotation(30); }, "-2", "0\r",
                       kRotation, "Il comando di rotazione non ha ricevuto una risposta corretta"},
        UnansweredCase{"SetRotation", [](cDravo& d) { return d.SetRotation(30, false); }, "-0",
                       "0\r", kRotation,
                       "Il comando di Set rotazione non ha ricevuto una risposta corretta"},
        UnansweredCase{"Totals", [](cDravo& d) { return d.ReadTotals(30, "21"); }, "V21",
                       totalsLine(), [](const cDravo& d) { return describeTotals(d.GetTotals()); },
                       "Il comando V non ha ricevuto una risposta corretta"},
        UnansweredCase{"LotTotals", [](cDravo& d) { return d.ReadLotTotals(30, "21"); }, "v21",
                       totalsLine(),
                       [](const cDravo& d) { return describeTotals(d.GetLotTotals()); },
                       "Il comando V non ha ricevuto una risposta corretta"},
        UnansweredCase{"Cells", [](cDravo& d) { return d.ReadCells("Q", 30, false); }, "Q",
                       "0012003400560078\r", kCells,
                       "Il comando Q non ha ricevuto una risposta corretta"}),
    [](const auto& info) { return info.param.name; });

// ReadCells and ReadTareTable report a failed write with their own "non è andato a buon fine"
// message, not the no-answer one.
TEST(DravoWrite, FailedWriteOfAnUncheckedCommandIsReported) {
    const std::pair<Call, std::string> cases[] = {
        {[](cDravo& d) { return d.ReadCells("R", 30, false); },
         "Il comando R non è andato a buon fine"},
        {[](cDravo& d) { return d.ReadTareTable("001100", 30); },
         "Il comando tara tazza non è andato a buon fine"},
    };
    for (const auto& [call, message] : cases) {
        // A fresh link per case keeps the events of one case out of the next.
        DravoTestLink t;
        t.port->failWrites = true;
        EXPECT_FALSE(call(t.link));
        EXPECT_EQ(t.messenger.events, beepAndShow(message));
    }
}

TEST(DravoStatus, AnswerInPiecesIsCollectedUntilItsCr) {
    DravoTestLink t;
    // Only "4071" is scripted; the rest arrives from the thread in two pieces 40 ms apart, well
    // inside the 500 ms budget.
    t.port->answer("A0", "4071");
    std::thread rest([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        t.port->feed("23x0450");
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        t.port->feed("012\r");
    });
    const bool answered = t.link.QueryState(500);
    // Joined only after the call returns, so the feeder has written its last piece before the
    // state is checked.
    rest.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(describeState(t.link), "4|07|123|x|045|0012|||||");
}

// A command sent without reading its answer leaves its acknowledging CR on the line; the cell
// reading that follows has no echo check to swallow it.
TEST(DravoCells, LeftoverAcknowledgementDoesNotShiftTheFields) {
    DravoTestLink t;
    ASSERT_TRUE(t.link.SendLetter("Z"));
    t.port->answer("Q", "0012003400560078\r");
    // With "Q" as the first field on the line and the stray CR still ahead of it, the four fields
    // must still start at "0012".
    ASSERT_TRUE(t.link.ReadCells("Q", 1500, false));
    EXPECT_EQ(joined(t.link.GetCells().fields, 4), "0012|0034|0056|0078");
}

} // namespace
