/*
 * These tests drive the real cDravo link against the simulated controller over two transports. One
 * is a pseudo-terminal opened as port 1 at 19200 baud, through SimulatedMachine; the other is an
 * in-memory DevicePort wrapping a standalone controller. SetUp opens the link and expects state
 * "0". It then sends the installation and four line texts of program 7, and polls until state "4".
 * The tests read status fields, settings, cells, the tare table, totals pages and the streams.
 * TearDown fails any test in which the link reported an error through the messenger.
 */
#include "DevicePort.h"
#include "NumberText.h"
#include "SimulatedMachine.h"
#include "clDravo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr long kTimeout = 500;
constexpr long kTotalsTimeout = 5000;

bool isNumber(const std::string& field) {
    // A field is a number only if it is not empty and readLenient finds nothing beyond the number
    // in it.
    return !field.empty() && readLenient(field).clean;
}

// Each field of a fixed-width answer: a number right-aligned in its width.
bool isRightAlignedNumber(const std::string& field) {
    // Leading blanks are skipped; a field made only of blanks is not a number.
    const auto digits = field.find_first_not_of(' ');
    return digits != std::string::npos && isNumber(field.substr(digits));
}

enum class Transport { PseudoTerminal, Memory };

const char* transportName(Transport transport) {
    return transport == Transport::PseudoTerminal ? "PseudoTerminal" : "Memory";
}

void PrintTo(Transport transport, std::ostream* os) {
    *os << transportName(transport);
}

// The real controller link against the simulated controller, configured and running program 7.
class EndToEndControllerTest : public ::testing::TestWithParam<Transport> {
protected:
    void SetUp() override {
        if (GetParam() == Transport::PseudoTerminal) {
            machine = std::make_unique<SimulatedMachine>(quickController(),
                                                         sim::RejectStation::Options{}, false);
            // controller points into the machine in one transport and at standalone in the other,
            // so tests reach the controller the same way over both.
            controller = &machine->machine.controller;
            link = std::make_unique<cDravo>(1, 19200, messenger);
        } else {
            standalone = std::make_unique<sim::Controller>(quickController());
            controller = standalone.get();
            // Over memory, the link's writes reach the controller at once, with no serial line
            // between them.
            link = std::make_unique<cDravo>(std::make_unique<DevicePort>(*standalone), messenger);
        }
        ASSERT_TRUE(link->Open());
        ASSERT_TRUE(link->QueryState(kTimeout));
        ASSERT_EQ(link->GetState().stateCode, "0");
        ASSERT_TRUE(link->SendLetter("C", installationText()));
        for (int line = 0; line < 4; ++line) {
            ASSERT_TRUE(link->SendLetter("F", programText(7, line, 100, 10)));
        }
        // Keeps querying until the configured controller reports state "4", or waitFor gives up.
        ASSERT_TRUE(waitFor(
            [&] { return link->QueryState(kTimeout) && link->GetState().stateCode == "4"; }));
        ASSERT_EQ(link->GetState().programNumber, "07");
    }
    // Any error message the link produced during the test counts as a failure.
    void TearDown() override { EXPECT_EQ(messenger.errors, std::vector<std::string>{}); }

    std::unique_ptr<SimulatedMachine> machine;
    std::unique_ptr<sim::Controller> standalone;
    sim::Controller* controller = nullptr;
    RecordingMessenger messenger;
    std::unique_ptr<cDravo> link;
};

TEST_P(EndToEndControllerTest, StatusAnswerCarriesEveryField) {
    const rcStateMachine state = link->GetState();
    for (const std::string* field : {&state.cupRate, &state.shaftCup, &state.badCups}) {
        EXPECT_TRUE(isNumber(*field)) << "[" << *field << "]";
    }
    EXPECT_EQ(lenientInt(state.cupRate), 400);
    for (const std::string& endStop : state.endStops) {
        EXPECT_EQ(endStop.size(), 3u);
    }
    // The alarm flag set on the link goes out with the next status query, and the controller's
    // alarm output follows it.
    link->alarmOn = true;
    ASSERT_TRUE(link->QueryState(kTimeout));
    EXPECT_TRUE(controller->alarmOutput());
}

TEST_P(EndToEndControllerTest, SettingsAndReadingsAnswer) {
    ASSERT_TRUE(link->ReadVersion(kTimeout));
    EXPECT_EQ(link->GetVersion(), quickController().version);
    ASSERT_TRUE(link->ReadBoardType(kTimeout));
    EXPECT_EQ(link->GetBoardType(), quickController().boardCode);
    ASSERT_TRUE(link->SetRotation(kTimeout, true));
    EXPECT_EQ(link->GetRotation(), 1);
    ASSERT_TRUE(link->SetRotation(kTimeout, false));
    ASSERT_TRUE(link->ReadRotation(kTimeout));
    EXPECT_EQ(link->GetRotation(), 0);
    EXPECT_TRUE(link->SetTareDelay(kTimeout, 12, 345, 90, 7));
    EXPECT_TRUE(link->SetMagnetType(kTimeout, 1));
    EXPECT_TRUE(link->SetCalibrationFactors("1000 999 10011002"));
    EXPECT_TRUE(link->SendLetter("Z"));
    // The commands above leave their acknowledging CR unread: the readings must not be shifted.
    for (const char* cells : {"Q", "R"}) {
        // Each cell command must still find its own four right-aligned numeric fields, although
        // the earlier commands left acknowledgements unread.
        ASSERT_TRUE(link->ReadCells(cells, 1500, false)) << cells;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(isRightAlignedNumber(link->GetCells().fields[i]))
                << cells << " field " << i << " [" << link->GetCells().fields[i] << "]";
        }
    }

    // The table that comes back must hold four rows of right-aligned numbers for each of the 100
    // configured cups.
    ASSERT_TRUE(link->ReadTareTable("001100", 100 * 150));
    const rcTestTaraTazza& table = link->GetTareTable();
    EXPECT_EQ(table.range, "001");
    for (int cup = 0; cup < 100; ++cup) {
        for (int row = 0; row < 4; ++row) {
            ASSERT_TRUE(isRightAlignedNumber(table.rows[row][cup]))
                << "cup " << cup + 1 << " row " << row << " [" << table.rows[row][cup] << "]";
        }
    }
}

TEST_P(EndToEndControllerTest, TotalsPagesAnswerInTheirLayout) {
    // One totals page per line, 20 to 23; each page must be read as both running totals and lot
    // totals.
    for (const char* page : {"20", "21", "22", "23"}) {
        ASSERT_TRUE(link->ReadTotals(kTotalsTimeout, page)) << page;
        ASSERT_TRUE(link->ReadLotTotals(kTotalsTimeout, page)) << page;
        for (const auto& totals : {link->GetTotals(), link->GetLotTotals()}) {
            for (const std::string& field : totals.fields) {
                // Every field is exactly 8 characters, a number padded on the left with blanks.
                EXPECT_EQ(field.size(), 8u) << page;
                EXPECT_TRUE(isRightAlignedNumber(field)) << page << " [" << field << "]";
            }
        }
    }
}

TEST_P(EndToEndControllerTest, StreamsDeliverRecordsAndStopOnEscape) {
    // Each stream is described by the calls that start it, poll one valid record and stop it, so
    // that one loop can check all five the same way.
    const struct {
        const char* name;
        std::function<bool()> start;
        std::function<bool()> poll;
        std::function<bool()> stop;
    } streams[] = {
        {"calibration", [&] { return link->StartLineCalibration("500"); },
         [&] {
             rcCalibrazioneLinee r;
             return link->PollLineCalibration(r) && isNumber(r.line) &&
                    isRightAlignedNumber(r.weight) && isRightAlignedNumber(r.factor);
         },
         [&] { return link->StopLineCalibration(); }},
        {"empty cups", [&] { return link->StartEmptyCupCheck("001"); },
         [&] {
             rcCOntrolloTazzeVuote r;
             return link->PollEmptyCupCheck(r) && isNumber(r.line) && isRightAlignedNumber(r.cup);
         },
         [&] { return link->StopEmptyCupCheck(); }},
        {"trace", [&] { return link->StartTrace("1050"); },
         [&] {
             rcTracciaGrafica r;
             return link->PollTrace(r) && isRightAlignedNumber(r.maximum) &&
                    isRightAlignedNumber(r.samples[99]);
         },
         [&] { return link->StopTrace(); }},
        {"stored net", [&] { return link->StartStoredTest(1500); },
         [&] {
             rcTestMemorizzato r;
             return link->PollStoredTest(1, r) && lenientInt(r.cup) > 0;
         },
         [&] { return link->StopStoredTest(); }},
        {"encoder", [&] { return link->StartEncoderTest(kTimeout); },
         [&] {
             rcTestEncoder r;
             return link->PollEncoderTest(r) && lenientInt(r.fields[0]) > 0;
         },
         [&] { return link->StopEncoderTest(); }},
    };
    for (const auto& stream : streams) {
        ASSERT_TRUE(stream.start()) << stream.name;
        // Polling repeats for up to 3 s until a record comes in with its fields in their layout.
        EXPECT_TRUE(waitFor(stream.poll, 3s)) << stream.name;
        EXPECT_TRUE(stream.stop()) << stream.name;
        // Whatever the stream still had on the line must not spoil the next exchange.
        ASSERT_TRUE(link->QueryState(kTimeout)) << stream.name;
        // A state of "4" shows the status answer was parsed from its own bytes and not from
        // leftover stream lines.
        EXPECT_EQ(link->GetState().stateCode, "4") << stream.name;
    }
}

// Names each instance by its transport instead of by index.
INSTANTIATE_TEST_SUITE_P(Transports, EndToEndControllerTest,
                         ::testing::Values(Transport::PseudoTerminal, Transport::Memory),
                         [](const auto& info) { return transportName(info.param); });

} // namespace
