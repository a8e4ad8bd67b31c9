#pragma once

#include "ProgramRecord.h"

#include <array>
#include <string>

// The four texts of a program download, one per weighing line k (0-3), sent with the letter "F":
// the program number in at least two digits, the digit k, then the 16 thresholds of the quality
// of line k + 1 in three digits each (controller units). A line of quality Q5 (held as 4) gets
// only its first three characters. lineQualities are the settings qualitaL1-4 as held (0-4).
std::array<std::string, 4> encodeProgram(const ProgramRecord& program, int number,
                                         const std::array<int, 4>& lineQualities, int weightStep);
