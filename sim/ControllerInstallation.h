#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sim {

// What the machine learns from the configuration command: how it is built and how to weigh.
struct Installation {
    int lines = 0;
    int exits = 0;
    int cups = 0;
    int encoderZero = 0;
    std::array<int, 4> readStart{};
    std::array<int, 4> readEnd{};
    std::array<int, 4> weightFactor{};
    bool fullMagnets = false;
    int magnetOpening = 0;
    std::array<int, 30> exitDistance{};
    // "L" tare per line, "T" per cup, "1" to "6" incremental step; blank when the program
    // runs an older board that is not sent these.
    char tareMode = ' ';
    int magnetTime = 0;
};

// Reads the fixed-width configuration text: the 103-character base, optionally followed by
// the tare letter and the magnet time. A cup count of four or more digits widens its field.
// Nothing when the text does not have that shape or holds an impossible value.
std::optional<Installation> parseInstallation(std::string_view text);

} // namespace sim
