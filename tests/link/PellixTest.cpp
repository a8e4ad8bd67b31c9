#include "LinkTime.h"
#include "RejectErrorMap.h"
#include "ScriptedPort.h"
#include "clPellix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace {

class RecordingMessenger : public Messenger {
public:
    void beep() override {}
    void showError(const std::string& text) override { errors.push_back(text); }
    void log(const std::string& text) override { logged.push_back(text); }
    std::vector<std::string> errors;
    std::vector<std::string> logged;
};

// The line the station logs for an answer it dropped.
std::string droppedLine(char letter, const std::string& shown) {
    return std::string("centralina scarti: risposta scartata al comando ") + letter + ": \"" +
           shown + '"';
}

// A reject station that echoes nothing and answers each command letter from the script.
struct PellixFixture : ::testing::Test {
    PellixFixture()
        : port(new ScriptedPort)
        , pellix(std::unique_ptr<IPort>(port), messenger) {
        port->echo = false;
    }
    // The answer to "P": the result and the four values.
    struct Parameters {
        int result = 0;
        double firstTime = 0;
        double secondTime = 0;
        int cycleOn = 0;
        int state = 0;
        bool operator==(const Parameters&) const = default;
    };
    Parameters parameters() {
        Parameters p;
        p.result = pellix.StationParameters(p.firstTime, p.secondTime, p.cycleOn, p.state);
        return p;
    }
    // The result of T or P followed by the values it read.
    std::vector<double> ask(char letter) {
        if (letter == 'T') {
            double first = 0;
            double second = 0;
            const int result = pellix.StationWeights(first, second);
            return {static_cast<double>(result), first, second};
        }
        const Parameters p = parameters();
        return {static_cast<double>(p.result), p.firstTime, p.secondTime,
                static_cast<double>(p.cycleOn), static_cast<double>(p.state)};
    }

    RecordingMessenger messenger;
    ScriptedPort* port; // owned by pellix
    cPellix pellix;
};

TEST_F(PellixFixture, ReadsTheFieldsOfSuccessAnswers) {
    port->answer("D", "---2\r");
    port->answer("T", "---0000015000012345\r");
    port->answer("P", "---05012013\r");

    EXPECT_EQ(pellix.StationDecimals(), 2);
    EXPECT_EQ(pellix.Decimals(), 2);

    double first = 0;
    double second = 0;
    EXPECT_EQ(pellix.StationWeights(first, second), 1);
    EXPECT_EQ(first, 150);
    EXPECT_EQ(second, 12345);

    EXPECT_TRUE(parameters() == (Parameters{1, 50, 120, 1, 3}));

    EXPECT_EQ(port->written(), "D\rT\rP\r");
    EXPECT_TRUE(messenger.errors.empty());
}

TEST_F(PellixFixture, PlainCommandsSucceedOnDashes) {
    const std::vector<std::pair<char, std::function<int()>>> commands = {
        {'V', [&] { return pellix.StationEndOfLot(); }},
        {'Z', [&] { return pellix.StationZero(); }},
        {'M', [&] { return pellix.StationCycleOn(); }},
    };
    for (const auto& [letter, command] : commands) {
        port->clearWritten();
        port->answer(std::string(1, letter), "---\r");
        EXPECT_EQ(command(), 1) << letter;
        EXPECT_EQ(port->written(), std::string(1, letter) + "\r");
        port->answer(std::string(1, letter), "E11\r");
        EXPECT_EQ(command(), -1) << letter;
    }
    EXPECT_TRUE(pellix.ErrorFlags()[11]);
}

TEST_F(PellixFixture, ErrorCodeStaysFlagged) {
    port->answer("T", "E07\r");
    double first = 0;
    double second = 0;
    EXPECT_EQ(pellix.StationWeights(first, second), -1);
    port->answer("T", "---0000000100000002\r");
    EXPECT_EQ(pellix.StationWeights(first, second), 1);

    for (int code = 0; code < cPellix::kErrorCodes; ++code) {
        EXPECT_EQ(pellix.ErrorFlags()[static_cast<std::size_t>(code)], code == 7) << code;
    }
    const auto shown = std::find_if(kRejectErrorMap.begin(), kRejectErrorMap.end(),
                                    [](const auto& entry) { return entry.code == 7; });
    ASSERT_NE(shown, kRejectErrorMap.end());
    EXPECT_STREQ(shown->caption, "Doppia manca 1 rele o 1 sensore di carico");
}

// A line that cannot be T's answer is no answer: it is logged, never shown, and a station that
// sends nothing else counts as silent.
TEST_F(PellixFixture, FailuresGiveMinusOneAndLeaveTheValues) {
    struct Case {
        const char* what;
        std::string answer;  // empty: the station stays silent
        std::string dropped; // what the log shows as dropped; empty: nothing
    };
    const Case cases[] = {
        {"no answer", "", ""},
        {"other prefix", "+--0000015000012345\r", "+--0000015000012345"},
        {"error without code", "E\r", "E"},
        {"error code not two digits", "E7A\r", "E7A"},
        {"field not a number", "---0000x15000012345\r", "---0000x15000012345"},
        {"field cut short", "---00000150\r", "---00000150"},
        {"a late P answer alone", "---05012013\r", "---05012013"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messenger.logged.clear();
        port->answerLines = !c.answer.empty();
        port->answer("T", c.answer);
        double first = -7;
        double second = -7;
        EXPECT_EQ(pellix.StationWeights(first, second), -1);
        EXPECT_EQ(first, -7);
        EXPECT_EQ(second, -7);
        EXPECT_TRUE(pellix.Silent());
        if (c.dropped.empty()) {
            EXPECT_TRUE(messenger.logged.empty());
        } else {
            EXPECT_EQ(messenger.logged, std::vector<std::string>{droppedLine('T', c.dropped)});
        }
    }
    EXPECT_TRUE(messenger.errors.empty());
    EXPECT_FALSE(pellix.ErrorFlags()[7]) << "a malformed code must flag nothing";
}

// An answer of the right length that still does not read as a number is the station's own, and
// the operator sees it.
TEST_F(PellixFixture, AnswerOfTheRightLengthThatIsNoNumberIsReported) {
    port->answer("D", "---a\r");
    EXPECT_EQ(pellix.StationDecimals(), -1);
    EXPECT_FALSE(pellix.Silent());
    ASSERT_EQ(messenger.errors.size(), 1u);
    EXPECT_NE(messenger.errors[0].find("comando D: \"a\""), std::string::npos)
        << messenger.errors[0];
    EXPECT_TRUE(messenger.logged.empty());
}

// A line that arrives after the drain before a command, ahead of that command's answer, is read
// for what it is: dropped and logged, while the true answer still gives its values.
TEST_F(PellixFixture, StrayLineBeforeTheAnswerIsDroppedAndLogged) {
    const std::vector<double> weights = {1, 150, 12345};
    const std::vector<double> parameters = {1, 50, 120, 1, 3};
    struct Case {
        const char* what;
        char letter;
        std::string answer;
        std::vector<double> values;
        std::string dropped;
    };
    const Case cases[] = {
        {"late P answer before T's", 'T', "---05012013\r---0000015000012345\r", weights,
         "---05012013"},
        {"late dashes before T's", 'T', "---\r---0000015000012345\r", weights, "---"},
        {"late T answer before P's", 'P', "---0000015000012345\r---05012013\r", parameters,
         "---0000015000012345"},
        {"noise before P's", 'P', "xx\r---05012013\r", parameters, "xx"},
        {"control bytes before P's", 'P', "\x01\x7f\n\r---05012013\r", parameters, "<01><7F><LF>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messenger.logged.clear();
        port->answer(std::string(1, c.letter), c.answer);
        EXPECT_EQ(ask(c.letter), c.values);
        EXPECT_FALSE(pellix.Silent());
        EXPECT_EQ(messenger.logged, std::vector<std::string>{droppedLine(c.letter, c.dropped)});
    }
    EXPECT_TRUE(messenger.errors.empty());

    messenger.logged.clear();
    port->answer("T", "---05012013\rE07\r");
    EXPECT_EQ(ask('T'), (std::vector<double>{-1, 0, 0}));
    EXPECT_TRUE(pellix.ErrorFlags()[7]);
    EXPECT_EQ(messenger.logged, std::vector<std::string>{droppedLine('T', "---05012013")});
}

// A dropped line took time on the line that the true answer behind it must not lose. At 200 baud
// P's answer is given 600 ms and the dropped 20 characters 1 s more, so the answer that
// follows them at 900 ms is still taken.
TEST(PellixTiming, DroppedLineLeavesTheAnswerItsTime) {
    auto* port = new ScriptedPort;
    port->echo = false;
    RecordingMessenger messenger;
    cPellix pellix(std::unique_ptr<IPort>(port), messenger, 200, std::chrono::milliseconds(0));
    port->answer("P", "---0000015000012345\r");
    std::thread late([port] {
        std::this_thread::sleep_for(std::chrono::milliseconds(900));
        port->feed("---05012013\r");
    });
    double firstTime = 0;
    double secondTime = 0;
    int cycleOn = 0;
    int state = 0;
    EXPECT_EQ(pellix.StationParameters(firstTime, secondTime, cycleOn, state), 1);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(messenger.logged.size(), 1u);
    late.join();
}

// The main window's tests hold a simulated station's answer longer than the station in the field
// ever takes; the allowance they give it is the one used.
TEST(PellixTiming, AnswerMarginIsTheAllowanceGiven) {
    auto* port = new ScriptedPort;
    port->echo = false;
    port->answerDelay = std::chrono::milliseconds(250);
    port->answer("D", "---2\r");
    RecordingMessenger messenger;
    cPellix pellix(std::unique_ptr<IPort>(port), messenger, cPellix::kBaud,
                   std::chrono::milliseconds(600));
    EXPECT_EQ(pellix.StationDecimals(), 2);
}

} // namespace

namespace {

// The answer of an earlier command that came after its time-out is still on the line.
TEST_F(PellixFixture, LateAnswerIsNotTakenForTheNextCommands) {
    port->answer("P", "---05012013\r");
    port->feed("---0000015000012345\r");
    EXPECT_TRUE(parameters() == (Parameters{1, 50, 120, 1, 3}));
    EXPECT_EQ(port->written(), "P\r");
}

// The station answered so late that its answer arrives while the next command waits for its
// own: after a time-out the line is let go quiet before the next command goes out.
TEST_F(PellixFixture, AnswerThatMissedItsTimeIsNotReadForTheNextCommand) {
    port->answerLines = false;
    double first = 0;
    double second = 0;
    ASSERT_EQ(pellix.StationWeights(first, second), -1);

    port->answerLines = true;
    port->answerDelay = std::chrono::milliseconds(60);
    port->answer("P", "---05012013\r");
    std::thread late([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        port->feed("---0000015000012345\r");
    });
    EXPECT_TRUE(parameters() == (Parameters{1, 50, 120, 1, 3}));
    late.join();
}

// A silent station is given the time its answer needs on the line, not a fixed half second, and
// says so until it answers again (with success or with an error code).
TEST_F(PellixFixture, SilentStationTimesOutOnTheLineTimeAndIsKnownSilent) {
    port->answerLines = false;
    double first = 0;
    double second = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pellix.StationWeights(first, second), -1);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(400)) << "20 characters at 9600 baud and 100 ms";
    EXPECT_TRUE(pellix.Silent());

    port->answerLines = true;
    port->answer("T", "E07\r");
    EXPECT_EQ(pellix.StationWeights(first, second), -1);
    EXPECT_FALSE(pellix.Silent());
}

TEST(LineTime, CoversTheCharactersAndTheMargin) {
    // 20 characters at 9600 baud: 20.8 ms, plus 100 ms: 120.8 ms, 140 units of 0.864 ms.
    EXPECT_EQ(lineTimeUnits(20, 9600, std::chrono::milliseconds(100)), 140);
    EXPECT_EQ(lineTimeUnits(0, 9600, std::chrono::milliseconds(0)), 1);
}

} // namespace
