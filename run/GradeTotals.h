#pragma once

#include "ControllerRecords.h"
#include "NoteFields.h"

#include <array>
#include <cstdint>

// The grams of a reading, indexed 1 to 69 as the controller's pages are counted (index 0 is not
// used): 15 × (q - 1) + c for calibre c of quality q (1-4), 61 and 64 the grand total, 65-68 the
// totals of Q1-Q4, 69 the reject station's weight (Q5).
using GradeTotals = std::array<std::int32_t, 70>;

namespace grade {
constexpr int kCalibres = 15;
constexpr int kGradedQualities = 4; // Q5, the rejects, is weighed by the reject station
constexpr int kGrandAccumulator = 61;
constexpr int kGrandTotal = 64;
constexpr int kReject = 69;

constexpr int calibre(int quality, int calibre) {
    return kCalibres * (quality - 1) + calibre;
}
constexpr int qualityTotal(int quality) {
    return kGrandTotal + quality;
}
} // namespace grade

// Adds one line's page to the calibre totals of the line's quality (1-4; a line graded into any
// other quality is not counted), each field that is a number times the multiplier when that is
// above 0. A field that is not a number is skipped. Sums stop at the largest 32-bit value rather
// than wrap round into a negative weight.
void addLinePage(GradeTotals& totals, const rcRichiestaTotali& page, int quality, int multiplier);

// The quality totals from their calibres, and the grand total with the reject weight.
void sumReading(GradeTotals& totals);

// The totals as the running-totals snapshot and a delivery note keep them.
NoteTotals noteTotals(const GradeTotals& totals);
