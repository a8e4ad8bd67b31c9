/*
 * Formats numbers into fixed-width decimal fields and reads short all-digit texts back. Each
 * formatter clamps its value to what the field can hold, and largestOf supplies that bound for a
 * given digit count.
 */
#include "ControllerFields.h"

#include <algorithm>
#include <cstdlib>

namespace sim {

namespace {

// The largest value that n decimal digits can show, which is 10^n − 1: 3 gives 999, and 0 gives 0.
long long largestOf(int digits) {
    long long largest = 1;
    for (int i = 0; i < digits; ++i) {
        largest *= 10;
    }
    return largest - 1;
}

} // namespace

std::string zeroField(long long value, int width) {
    if (value < 0) {
        // The minus sign takes one place, so the magnitude gets width − 1 digits. For example,
        // −1234 in width 4 is held at 999 and gives "-999".
        return "-" + zeroField(std::min(-value, largestOf(width - 1)), width - 1);
    }
    std::string digits = std::to_string(std::min(value, largestOf(width)));
    return std::string(width - static_cast<int>(digits.size()), '0') + digits;
}

std::string blankField(long long value, int width) {
    // The lowest value allows for the minus sign: width 4 clamps to the range −999 to 9999.
    const long long clamped = std::clamp(value, -largestOf(width - 1), largestOf(width));
    std::string digits = std::to_string(clamped);
    return std::string(width - static_cast<int>(digits.size()), ' ') + digits;
}

std::string signedField(long long value, int width) {
    return (value < 0 ? "-" : "+") +
           zeroField(std::min(std::llabs(value), largestOf(width - 1)), width - 1);
}

std::optional<int> digitsValue(std::string_view text) {
    // At most nine digits keeps the value at or below 999,999,999, so the sum in the loop cannot
    // overflow an int.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace sim
