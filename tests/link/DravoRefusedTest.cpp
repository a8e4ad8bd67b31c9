#include "DravoTestLink.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>

namespace {

// A controller that echoes nothing: every command is tried five times, each attempt ended by a
// lone CR after the first character's echo wait. Each case waits about 9 s, so they run side by
// side, each on its own link.
struct RefusedCase {
    std::string name;
    std::function<bool(cDravo&)> call;
    std::string written;
    std::string message;
};

std::string fiveAttempts(const std::string& first) {
    std::string text;
    for (int i = 0; i < 5; ++i) {
        text += first + "\r";
    }
    return text;
}

struct Outcome {
    bool result;
    std::string written;
    std::vector<std::string> events;
};

Outcome runAgainstSilentController(const RefusedCase& c) {
    DravoTestLink t;
    t.port->echo = false;
    const bool result = c.call(t.link);
    return {result, t.port->written(), t.messenger.events};
}

TEST(DravoRefused, EveryCommandGivesUpAfterFiveAttemptsWithItsMessage) {
    const std::string esc = "\x1b";
    const std::vector<RefusedCase> cases = {
        // The status query leaves no box and aborts whatever the controller half-received.
        {"status", [](cDravo& d) { return d.QueryState(500); }, fiveAttempts("A") + esc + "\r", ""},
        {"letter", [](cDravo& d) { return d.SendLetter("F", "0123"); }, fiveAttempts("F"),
         "Il comando F non è andato a buon fine"},
        {"version", [](cDravo& d) { return d.ReadVersion(500); }, fiveAttempts(">"), ""},
        {"board type", [](cDravo& d) { return d.ReadBoardType(500); }, fiveAttempts(">"), ""},
        {"rotation", [](cDravo& d) { return d.ReadRotation(500); }, fiveAttempts("-"),
         "Il comando di controllo rotazione non è stato trasmesso correttamente"},
        {"set rotation", [](cDravo& d) { return d.SetRotation(500, true); }, fiveAttempts("-"),
         "Il comando di Set rotazione non è stato trasmesso correttamente"},
        {"factors", [](cDravo& d) { return d.SetCalibrationFactors("1000100010001000"); },
         fiveAttempts("("), "Il comando ( non è stato trasmesso correttamente"},
        {"totals", [](cDravo& d) { return d.ReadTotals(5000, "20"); }, fiveAttempts("V"),
         "Il comando V non è stato trasmesso correttamente"},
        {"lot totals", [](cDravo& d) { return d.ReadLotTotals(5000, "20"); }, fiveAttempts("v"),
         "Il comando v non è stato trasmesso correttamente"},
        {"line calibration", [](cDravo& d) { return d.StartLineCalibration("200"); },
         fiveAttempts("P"), "Il comando di calibrazione linee non è stato inviato correttamente"},
        // Its reader exists although the start was refused, so the stop still sends ESC.
        {"empty cups",
         [](cDravo& d) {
             const bool started = d.StartEmptyCupCheck("010");
             return d.StopEmptyCupCheck() && started;
         },
         fiveAttempts("N") + esc + "\r",
         "Il comando di controllo tazze vuote non è stato inviato correttamente"},
    };

    std::vector<std::future<Outcome>> outcomes;
    for (const auto& c : cases) {
        outcomes.push_back(std::async(std::launch::async, runAgainstSilentController, c));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Outcome outcome = outcomes[i].get();
        EXPECT_FALSE(outcome.result) << cases[i].name;
        EXPECT_EQ(outcome.written, cases[i].written) << cases[i].name;
        EXPECT_EQ(outcome.events, beepAndShow(cases[i].message)) << cases[i].name;
    }
}

} // namespace
