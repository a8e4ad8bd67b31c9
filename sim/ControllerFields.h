#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The controller writes every number into a fixed field: a value that does not fit is held at
// the largest (or smallest) value the field can show, so it never shifts the fields after it.

// Decimal digits left-filled with "0"; a negative value shows its sign in the first place.
std::string zeroField(long long value, int width);
// Decimal number right-aligned with blanks.
std::string blankField(long long value, int width);
// Sign ("+" or "-") followed by the magnitude in width - 1 zero-filled digits.
std::string signedField(long long value, int width);

// The value of a text made only of decimal digits (at most 9), or nothing.
std::optional<int> digitsValue(std::string_view text);

} // namespace sim
