/*
 * Checks the streamed tests of the cDravo link against a simulated port. A start writes its
 * command with CR and needs the controller's acknowledgement. A reader then takes each line the
 * controller streams, and a poll turns it into a record; a stop writes ESC and forgets the reader.
 * The Stream cases run that cycle for the trace, empty-cup, line-calibration, stored-test and
 * encoder streams. Other tests cover Close, the encoder header, starts that get no correct answer,
 * stops with no reader, and the raw trace log, appended only when it already exists in the working
 * folder.
 */
#include "DravoTestLink.h"
#include "WaitFor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

const std::string kEsc = "\x1b";

// The streamed trace line: after O come cup 0042, minimum 0100 and maximum 0999, then 100
// four-digit samples from 0001 to 0100, and a CR.
std::string traceLine() {
    std::string line = "O004201000999";
    for (int i = 1; i <= 100; ++i) {
        char sample[5];
        // Five bytes hold four digits and the terminator; %04d turns 7 into "0007".
        std::snprintf(sample, sizeof sample, "%04d", i);
        line += sample;
    }
    return line + "\r";
}

// One streamed test: how it starts, the stream line the controller then sends, and what a poll
// makes of it once the reader has taken the line.
struct StreamCase {
    std::string name;
    std::function<bool(cDravo&)> start;
    std::string command; // without CR
    std::string acknowledgement;
    std::string streamed;
    std::function<std::string(cDravo&)> poll; // empty while nothing was taken
    std::string expected;
    std::function<bool(cDravo&)> stop;
};
// Lets gtest name a failing parameter by its case name.
void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class Stream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(Stream, StartPollStop) {
    const StreamCase& c = GetParam();
    DravoTestLink t;
    // The simulated port replies with the acknowledgement once the command arrives.
    t.port->answer(c.command, c.acknowledgement);
    ASSERT_TRUE(c.start(t.link));
    EXPECT_EQ(t.port->written(), c.command + "\r");

    t.port->feed(c.streamed);
    std::string polled;
    // The reader takes the line on its own, so the poll is retried through waitFor; polled keeps
    // the last result for the failure message.
    EXPECT_TRUE(waitFor([&] { return (polled = c.poll(t.link)) == c.expected; })) << polled;

    // Clears the start's bytes so only what the stop writes is compared; the stop sends ESC alone,
    // with no CR.
    t.port->clearWritten();
    EXPECT_TRUE(c.stop(t.link));
    EXPECT_EQ(t.port->written(), kEsc);
    EXPECT_EQ(c.poll(t.link), "");
    EXPECT_FALSE(c.stop(t.link)) << "a stopped reader is forgotten";
    EXPECT_TRUE(t.messenger.events.empty());
}

std::string pollTrace(cDravo& d) {
    rcTracciaGrafica r;
    // Joins the record's cup, minimum, maximum, first sample and last sample with bars.
    return d.PollTrace(r) ? r.cup + "|" + r.minimum + "|" + r.maximum + "|" + r.samples[0] + "|" +
                                r.samples[99]
                          : "";
}

std::string pollEmptyCups(cDravo& d) {
    rcCOntrolloTazzeVuote r;
    return d.PollEmptyCupCheck(r) ? r.line + "|" + r.cup + "|" + r.cupAgain + "|" + r.deviation
                                  : "";
}

std::string pollCalibration(cDravo& d) {
    rcCalibrazioneLinee r;
    return d.PollLineCalibration(r) ? r.line + "|" + r.passes + "|" + r.factor + "|" + r.weight
                                    : "";
}

std::string pollStoredLine2(cDravo& d) {
    rcTestMemorizzato r;
    return d.PollStoredTest(2, r) ? r.line + "|" + r.cup + "|" + r.tare + "|" + r.net : "";
}

std::string pollEncoder(cDravo& d) {
    rcTestEncoder r;
    if (!d.PollEncoderTest(r)) {
        return "";
    }
    std::string text;
    for (const auto& field : r.fields) {
        text += field + "|";
    }
    return text;
}

// Stored and encoder fields come back four wide with leading zeros blanked: "0012" reads "  12",
// and the encoder's "045" then "0007" read "  45" and "   7". The encoder's acknowledgement
// carries its header line.
INSTANTIATE_TEST_SUITE_P(
    Dravo, Stream,
    ::testing::Values(
        // The trace stream opens with a stray byte that the reader drops.
        StreamCase{"Trace", [](cDravo& d) { return d.StartTrace("1300"); }, "O1300", "\r",
                   "x" + traceLine(), pollTrace, "0042|0100|0999|0001|0100",
                   [](cDravo& d) { return d.StopTrace(); }},
        StreamCase{"EmptyCups", [](cDravo& d) { return d.StartEmptyCupCheck("010"); }, "N010", "\r",
                   "N30042-15\r", pollEmptyCups, "3|0042|0042|-15",
                   [](cDravo& d) { return d.StopEmptyCupCheck(); }},
        StreamCase{"LineCalibration", [](cDravo& d) { return d.StartLineCalibration("200"); },
                   "P200", "\r", "P2001209870250\r", pollCalibration, "2|0012|0987|0250",
                   [](cDravo& d) { return d.StopLineCalibration(); }},
        StreamCase{"StoredNet", [](cDravo& d) { return d.StartStoredTest(1500); }, "S", "\r",
                   "S2001200340056\r", pollStoredLine2, "2|  12|  34|  56",
                   [](cDravo& d) { return d.StopStoredTest(); }},
        StreamCase{"Encoder", [](cDravo& d) { return d.StartEncoderTest(500); }, "T",
                   "\rT123000100020003000400050006\r", "T045000700010002000300040005\r",
                   pollEncoder, "  45|   7|   1|   2|   3|   4|   5|",
                   [](cDravo& d) { return d.StopEncoderTest(); }}),
    [](const auto& info) { return info.param.name; });

// After Close a streamed line is not taken; the 20 ms pause gives a reader time to take it if one
// were still running.
TEST(DravoClose, EndsARunningStream) {
    DravoTestLink t;
    ASSERT_TRUE(t.link.StartLineCalibration("200"));
    t.link.Close();
    t.port->feed("P2001209870250\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(pollCalibration(t.link), "");
}

// The header comes with the start's answer: a three-digit field, then six four-digit fields.
TEST(DravoEncoder, HeaderIsCutAfterItsFirstCharacter) {
    DravoTestLink t;
    t.port->answer("T", "\rT123000100020003000400050006\r");
    ASSERT_TRUE(t.link.StartEncoderTest(500));
    const rcTestEncoder header = t.link.GetEncoderHeader();
    EXPECT_EQ(header.fields[0], "123");
    EXPECT_EQ(header.fields[1], "0001");
    EXPECT_EQ(header.fields[6], "0006");
}

// S gets no reply and T only a partial one within the 30 ms given. Each start fails, leaves
// nothing to poll and reports once, and the T message also carries what came back.
TEST(DravoStreamFailure, UnacknowledgedStartsReportAndStartNoReader) {
    struct Case {
        std::string command;
        std::string reply; // sent after the command, never ending the answer
        std::function<bool(cDravo&)> start;
        std::function<std::string(cDravo&)> poll;
        std::string message;
    };
    const Case cases[] = {
        {"S", "", [](cDravo& d) { return d.StartStoredTest(30); }, pollStoredLine2,
         "Il comando S non ha ricevuto una risposta corretta"},
        {"T", "T12", [](cDravo& d) { return d.StartEncoderTest(30); }, pollEncoder,
         "Il comando T non ha ricevuto una risposta corretta=\rT12\r"},
    };
    for (const auto& c : cases) {
        DravoTestLink t;
        t.port->answer(c.command, c.reply);
        EXPECT_FALSE(c.start(t.link));
        EXPECT_EQ(c.poll(t.link), "");
        EXPECT_EQ(t.messenger.events, beepAndShow(c.message));
    }
}

// With no reader each stop returns false and reports nothing; the trace stop still writes ESC.
TEST(DravoStreamStop, WithoutAReaderOnlyTheTraceStopSendsEsc) {
    const std::pair<std::function<bool(cDravo&)>, std::string> cases[] = {
        {[](cDravo& d) { return d.StopTrace(); }, kEsc},
        {[](cDravo& d) { return d.StopEmptyCupCheck(); }, ""},
        {[](cDravo& d) { return d.StopLineCalibration(); }, ""},
        {[](cDravo& d) { return d.StopStoredTest(); }, ""},
        {[](cDravo& d) { return d.StopEncoderTest(); }, ""},
    };
    for (const auto& [stop, written] : cases) {
        DravoTestLink t;
        EXPECT_FALSE(stop(t.link));
        EXPECT_EQ(t.port->written(), written);
        EXPECT_TRUE(t.messenger.events.empty());
    }
}

// The raw trace log is kept only when the technician has created the file.
class DravoTraceLog : public ::testing::Test {
protected:
    // Each test gets its own folder, named by seed and test name, and works in it, since the log
    // is looked up as oscilloscopio.log in the working folder.
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        folder_ =
            std::filesystem::temp_directory_path() /
            ("dravo-trace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        // The previous working folder is restored before the test folder is removed from under it.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Returns true once a full trace has been polled.
    bool pollOneTrace() {
        DravoTestLink t;
        t.port->answer("O1300", "\r");
        if (!t.link.StartTrace("1300")) {
            return false;
        }
        t.port->feed("x" + traceLine());
        return waitFor([&] { return !pollTrace(t.link).empty(); });
    }

    static std::string logContents() {
        std::ifstream in("oscilloscopio.log", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(DravoTraceLog, AppendsTheRawLineToAnExistingLog) {
    // The log gets the raw trace line with its CR, the stray leading byte left out, after the text
    // already there.
    std::ofstream("oscilloscopio.log", std::ios::binary) << "before\r\n";
    ASSERT_TRUE(pollOneTrace());
    EXPECT_EQ(logContents(), "before\r\n" + traceLine());
}

TEST_F(DravoTraceLog, LogThatCannotTakeATraceIsReportedOnceAndLeftForTheRestOfTheCapture) {
    // Writes to /dev/full fail, so the log exists but cannot take a trace.
    std::filesystem::create_symlink("/dev/full", "oscilloscopio.log");
    DravoTestLink t;
    t.port->answer("O1300", "\r");
    ASSERT_TRUE(t.link.StartTrace("1300"));
    std::vector<std::string> problems;
    t.port->feed("x" + traceLine() + "x" + traceLine());
    ASSERT_TRUE(waitFor([&] {
        rcTracciaGrafica trace;
        if (t.link.PollTrace(trace))
            problems.push_back(trace.logProblem);
        // Collects the logProblem of each of the two traces fed.
        return problems.size() == 2;
    }));
    EXPECT_NE(problems[0].find("oscilloscopio.log"), std::string::npos) << problems[0];
    EXPECT_EQ(problems[1], "") << "one report per capture, not one per trace";
}

TEST_F(DravoTraceLog, NeverCreatesTheLog) {
    // Without the file, polling a trace leaves none behind.
    ASSERT_TRUE(pollOneTrace());
    EXPECT_FALSE(std::filesystem::exists("oscilloscopio.log"));
}

} // namespace
