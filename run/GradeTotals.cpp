/*
 * Adds each line's calibre weights into the totals indexed 1 to 69, then derives the quality and
 * grand totals and copies them into the note layout. Sums are widened to 64 bits and clamped back
 * to 32.
 */
#include "GradeTotals.h"

#include "NumberText.h"

#include <algorithm>
#include <limits>

namespace {

std::int32_t saturated(std::int64_t grams) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        grams, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

void addLinePage(GradeTotals& totals, const rcRichiestaTotali& page, int quality, int multiplier) {
    if (quality < 1 || quality > grade::kGradedQualities)
        return;
    for (int c = 1; c <= grade::kCalibres; ++c) {
        const LenientNumber field = readLenient(page.fields[static_cast<std::size_t>(c - 1)]);
        if (!field.clean)
            continue;
        // A multiplier of 0 or less counts as 1: a field of 120 with multiplier 3 adds 360, and
        // with multiplier 0 it adds 120.
        const std::int64_t grams = std::int64_t(field.value) * (multiplier > 0 ? multiplier : 1);
        std::int32_t& total = totals[grade::calibre(quality, c)];
        total = saturated(total + grams);
    }
}

void sumReading(GradeTotals& totals) {
    std::int64_t grand = totals[grade::kReject];
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        std::int64_t quality = 0;
        for (int c = 1; c <= grade::kCalibres; ++c)
            quality += totals[grade::calibre(q, c)];
        totals[grade::qualityTotal(q)] = saturated(quality);
        grand += quality;
    }
    // The grand total starts from the reject weight at 69 and adds Q1-Q4; indexes 61 and 64 both
    // get the same clamped value.
    totals[grade::kGrandAccumulator] = totals[grade::kGrandTotal] = saturated(grand);
}

NoteTotals noteTotals(const GradeTotals& totals) {
    NoteTotals note;
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        for (int c = 1; c <= grade::kCalibres; ++c)
            note.tot[q - 1][c - 1] = totals[grade::calibre(q, c)];
    }
    note.totq5 = totals[grade::kReject];
    return note;
}
