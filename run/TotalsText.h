#pragma once

#include <QString>
#include <cstdint>

// How the main screen writes totals and shares, with the system's decimal separator.

// Grams as a whole number right-aligned in 8 characters.
QString gramsText(std::int64_t grams);
// Kilograms with one decimal, right-aligned in 6 characters.
QString kilogramsText(std::int64_t grams);
// The total in the unit the settings choose.
QString totalText(std::int64_t grams, bool inGrams);
// A share with two decimals in at least 3 characters.
QString shareText(double percent);
// A share first rounded to three significant digits, then written with two decimals: 12.345
// shows as 12.30, 5.678 as 5.68.
QString roundedShareText(double percent);
