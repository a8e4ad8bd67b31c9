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
    std::vector<std::string> errors;
};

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

TEST_F(PellixFixture, FailuresGiveMinusOneAndLeaveTheValues) {
    struct Case {
        const char* what;
        std::string answer;       // empty: the station stays silent
        std::string reportedText; // empty: nothing is reported
    };
    const Case cases[] = {
        {"no answer", "", ""},
        {"other prefix", "+--0000015000012345\r", ""},
        {"error without code", "E\r", "<CR>"},
        {"error code not two digits", "E7A\r", "7A"},
        {"field not a number", "---0000x15000012345\r", "0000x150"},
        {"field cut short", "---00000150\r", "<CR>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messenger.errors.clear();
        port->answerLines = !c.answer.empty();
        port->answer("T", c.answer);
        double first = -7;
        double second = -7;
        EXPECT_EQ(pellix.StationWeights(first, second), -1);
        EXPECT_EQ(first, -7);
        EXPECT_EQ(second, -7);
        if (c.reportedText.empty()) {
            EXPECT_TRUE(messenger.errors.empty());
        } else {
            ASSERT_EQ(messenger.errors.size(), 1u);
            EXPECT_NE(messenger.errors[0].find("comando T"), std::string::npos);
            EXPECT_NE(messenger.errors[0].find('"' + c.reportedText + '"'), std::string::npos)
                << messenger.errors[0];
        }
    }
    EXPECT_FALSE(pellix.ErrorFlags()[7]) << "a malformed code must flag nothing";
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
