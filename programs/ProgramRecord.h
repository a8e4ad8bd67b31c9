#pragma once

#include <QString>
#include <array>

inline constexpr int kProgramQualities = 4;
inline constexpr int kProgramCalibres = 15;
inline constexpr int kProgramThresholds = kProgramCalibres + 1;

// A grading program: per quality Q1-Q4 the 16 weight thresholds, in controller units, that cut
// the weight scale into 15 calibres (calibre c spans threshold c to threshold c + 1), and a name
// per calibre. Everything is text as the windows show it; a threshold stored as nothing is empty.
// Indexes count from 0: thresholds[q - 1][i - 1] is threshold i of quality q.
struct ProgramRecord {
    QString code;
    QString description;
    std::array<std::array<QString, kProgramCalibres>, kProgramQualities> names;
    std::array<std::array<QString, kProgramThresholds>, kProgramQualities> thresholds;

    bool operator==(const ProgramRecord&) const = default;
};

// The program last loaded or stored: the buffer through which the other windows read a program.
ProgramRecord& LoadedProgram();
