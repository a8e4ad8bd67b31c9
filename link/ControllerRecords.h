#pragma once

#include <array>
#include <string>

// The controller's answers, each field exactly as cut from its fixed position of the answer line
// (spaces included). Conversions are up to the reader of a field.

// Status answer of "A0"/"A1".
struct rcStateMachine {
    std::string stateCode;               // "0" switched on … "5" end of lot
    std::string programNumber;           // 2
    std::string cupRate;                 // 3, tenths of cups per second
    std::string flag;                    // 1, meaning known only to the controller
    std::string shaftCup;                // 3
    std::string badCups;                 // 4
    std::array<std::string, 5> endStops; // 3 each; empty on a 14-character answer
};

// One page of totals ("V20"…"V23", "v20"…"v23"): one line's 15 calibre totals in grams.
struct rcRichiestaTotali {
    std::string status;                 // 1
    std::array<std::string, 15> fields; // 8 each, may carry leading spaces
};

// Load-cell readings ("Q", "R"): four fields, or nine when asked for.
struct rcTestCelle {
    std::array<std::string, 9> fields;
};

// The per-cup tare table ("R" + range): four lines of up to 512 cups, 4 characters each.
struct rcTestTaraTazza {
    static constexpr int kMaxCups = 512;
    std::string range; // first cup of the range, 3 digits
    std::array<std::array<std::string, kMaxCups>, 4> rows;
};

// Encoder test header and stream record: turn counter, value, last five errors.
struct rcTestEncoder {
    std::array<std::string, 7> fields;
};

// Stored-net test, built for one line: line, cup number, tare, net (right-aligned in 4).
struct rcTestMemorizzato {
    std::string line;
    std::string cup;
    std::string tare;
    std::string net;
};

// One oscilloscope trace: the cup that passed, the signal's minimum and maximum, 100 samples.
struct rcTracciaGrafica {
    static constexpr int kSamples = 100;
    std::string cup;
    std::string minimum;
    std::string maximum;
    std::array<std::string, kSamples> samples;
    // Why the raw trace log could not take this trace; empty when it did or is switched off.
    std::string logProblem;
};

// One empty cup beyond the limit: line, cup number (given twice), signed deviation.
struct rcCOntrolloTazzeVuote {
    std::string line;
    std::string cup;
    std::string cupAgain;
    std::string deviation;
};

// One line-calibration reading: line, passes counted, proposed factor, measured weight.
struct rcCalibrazioneLinee {
    std::string line;
    std::string passes;
    std::string factor;
    std::string weight;
};
