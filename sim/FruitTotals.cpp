/*
 * Formats one line's calibre totals as one string of 15 eight-character fields, 120 characters in
 * all.
 */
#include "FruitTotals.h"

#include "ControllerFields.h"

namespace sim {

namespace {
constexpr int kFieldWidth = 8;
}

std::string FruitTotals::page(int line) const {
    std::string text;
    for (long long weight : weights_[line]) {
        text += blankField(weight, kFieldWidth);
    }
    return text;
}

} // namespace sim
