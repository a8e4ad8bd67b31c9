#pragma once

#include "FruitProgram.h"

#include <array>
#include <string>

namespace sim {

// Weight graded per line and calibre, in controller units.
class FruitTotals {
public:
    void add(int line, int calibre, long long weight) { weights_[line][calibre - 1] += weight; }
    void zero() { weights_ = {}; }
    long long weight(int line, int calibre) const { return weights_[line][calibre - 1]; }

    // The totals page of one line: the 15 calibres in fields of 8 characters, right-aligned.
    std::string page(int line) const;

private:
    std::array<std::array<long long, kCalibres>, kLines> weights_{};
};

} // namespace sim
