#pragma once

#include "ProgramRecord.h"

#include <QString>
#include <array>
#include <string>

// The four texts of a program download, one per weighing line k (0-3), sent with the letter "F":
// the program number in two digits, the digit k, then the 16 stored thresholds of the quality of
// line k + 1 in three digits each (an empty threshold is 000). A line of quality Q5 (held as 4)
// gets only its first three characters. Nothing but digits ever goes out: a number outside 1-99
// or a threshold sent that is not a whole number from 0 to 999 leaves the texts empty and says
// why in problem.
struct EncodedProgram {
    std::array<std::string, 4> texts;
    QString problem;
};

// lineQualities are the settings qualitaL1-4 as held (0-4).
EncodedProgram encodeProgram(const ProgramRecord& program, int number,
                             const std::array<int, 4>& lineQualities);
