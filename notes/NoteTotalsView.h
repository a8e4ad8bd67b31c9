#pragma once

#include "NoteBuffer.h"

#include <QString>
#include <array>
#include <optional>

// What the note editor shows for the totals of a note: every total, quality total and percentage
// as text, and the unit beside the totals. Totals that are not a noteWeight (no whole number, or a
// negative one) count as 0 and, out of the lot-total view, show as they were typed.
struct NoteTotalsView {
    // By the index of NoteBuffer.h: the 60 class totals, then Q5.
    std::array<QString, kEditableTotals> totals;
    std::array<QString, kEditableTotals> shares;
    std::array<QString, kQualities> qualityTotals;
    std::array<QString, kQualities> qualityShares;
    QString grandTotal;
    // The unit's source text in the context "TNewBolla", for the editor to translate.
    const char* unit = nullptr;
};

// The measured weights: grams right-aligned in 8 places, or kilograms in 6 with one decimal.
// lotTotalKg above 0 is the lot-total view: every weight scaled so that the note adds up to the
// declared lot, in whole kilograms. Percentages are of the measured grand total in either view.
NoteTotalsView noteTotalsView(const NoteBuffer& buffer, bool grams, int lotTotalKg = 0);

// A lot total the lot-total view can use: a whole number of kilograms above 0.
std::optional<int> usableLotTotal(const QString& text);
