/*
 * This test runs one lot through the real link to a simulated machine. The controller ends the lot
 * by itself once 40000 grams have been graded. The test configures the controller, downloads
 * program 12 on four lines, zeroes both sets of totals and waits for state "5". It then reads all
 * four totals pages and checks the running totals against the controller's own counts, and the lot
 * totals against the running ones. Zeroing again must take the controller out of state "5".
 */
#include "NumberText.h"
#include "SimulatedMachine.h"
#include "clDravo.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr long kTimeout = 500;
constexpr long kTotalsTimeout = 5000;
constexpr long long kLotGrams = 40000;

sim::Controller::Options lotOf40Kilograms() {
    sim::Controller::Options options = quickController();
    options.cupRate = 999;
    // The controller ends the lot on its own once it has graded this many grams.
    options.lotEndGrams = kLotGrams;
    return options;
}

// A lot graded from zeroing to its end by itself, read back through the real link.
TEST(EndToEndLotTest, TotalsAddUpToTheGramsGraded) {
    SimulatedMachine machine{lotOf40Kilograms(), sim::RejectStation::Options{}, false};
    const sim::Controller& controller = machine.machine.controller;
    RecordingMessenger messenger;
    cDravo link{1, 19200, messenger};
    ASSERT_TRUE(link.Open());
    ASSERT_TRUE(link.SendLetter("C", installationText()));
    for (int line = 0; line < 4; ++line) {
        ASSERT_TRUE(link.SendLetter("F", programText(12, line, 120, 10)));
    }
    ASSERT_TRUE(link.SendLetter("V", "1"));
    // V1 zeroes the running totals and v1 the lot totals, so both count from this point on.
    ASSERT_TRUE(link.SendLetter("v", "1"));
    ASSERT_TRUE(waitFor(
        [&] { return link.QueryState(kTimeout) && link.GetState().stateCode == "5"; }, 60s));
    EXPECT_EQ(link.GetState().programNumber, "12");

    long long running = 0;
    long long lot = 0;
    for (int line = 1; line <= 4; ++line) {
        const std::string page = std::to_string(19 + line);
        ASSERT_TRUE(link.ReadTotals(kTotalsTimeout, page));
        ASSERT_TRUE(link.ReadLotTotals(kTotalsTimeout, page));
        for (int calibre = 1; calibre <= 15; ++calibre) {
            const auto runningField = link.GetTotals().fields[calibre - 1];
            // Each of the 15 calibre fields must equal the controller's own running total for that
            // line and calibre.
            EXPECT_EQ(lenientInt(runningField), controller.runningTotal(line, calibre))
                << "line " << line << " calibre " << calibre;
            running += lenientInt(runningField);
            lot += lenientInt(link.GetLotTotals().fields[calibre - 1]);
        }
    }
    EXPECT_EQ(running, controller.gramsGraded());
    // Both sets were zeroed together, so the lot sum must equal the running sum.
    EXPECT_EQ(lot, running);
    // The lot ends only after reaching its grams, so the sum can exceed 40000 but never fall
    // short.
    EXPECT_GE(running, kLotGrams);
    EXPECT_TRUE(messenger.errors.empty());

    // Zeroing starts the next lot.
    ASSERT_TRUE(link.SendLetter("V", "1"));
    ASSERT_TRUE(link.SendLetter("v", "1"));
    ASSERT_TRUE(link.ReadTotals(kTotalsTimeout, "20"));
    ASSERT_TRUE(link.QueryState(kTimeout));
    // Zeroing both sets again starts a new lot, so the state must leave "5".
    EXPECT_NE(link.GetState().stateCode, "5");
}

} // namespace
