/*
 * Builds a grading program from per-line texts and grades weights with it. ProgramDownload::take
 * parses one text and files its thresholds under the line digit. Once every line of the same
 * program number has arrived, it returns the whole FruitProgram. calibreOf then looks a weight up
 * in one line's thresholds.
 */
#include "FruitProgram.h"

#include "ControllerFields.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kHeaderLength = 3;
constexpr std::size_t kThresholdDigits = 3;
// A full text is 3 + 16 * 3 = 51 characters. A 3-character text carries no thresholds.
constexpr std::size_t kFullLength = kHeaderLength + kThresholds * kThresholdDigits;

} // namespace

int FruitProgram::calibreOf(int line, int weight) const {
    const auto& limits = thresholds[line];
    if (!limits) {
        return 0;
    }
    for (int i = 0; i < kCalibres; ++i) {
        // The ranges are half-open: with thresholds 100 and 120 at i = 0, a weight of 119 gets
        // calibre 1 and a weight of 120 moves on to the next range.
        if (weight >= (*limits)[i] && weight < (*limits)[i + 1]) {
            return i + 1;
        }
    }
    return 0;
}

std::optional<FruitProgram> ProgramDownload::take(std::string_view text) {
    if (text.size() != kHeaderLength && text.size() != kFullLength) {
        return std::nullopt;
    }
    const auto number = digitsValue(text.substr(0, 2));
    const auto line = digitsValue(text.substr(2, 1));
    if (!number || !line || *line >= kLines) {
        return std::nullopt;
    }
    std::optional<std::array<int, kThresholds>> limits;
    if (text.size() == kFullLength) {
        limits.emplace();
        for (int i = 0; i < kThresholds; ++i) {
            const auto value =
                digitsValue(text.substr(kHeaderLength + i * kThresholdDigits, kThresholdDigits));
            if (!value) {
                return std::nullopt;
            }
            (*limits)[i] = *value;
        }
    }
    // A different program number restarts collection, so every line must then arrive again before
    // the program completes.
    if (*number != pending_.number) {
        received_.fill(false);
        pending_.number = *number;
    }
    pending_.thresholds[*line] = limits;
    received_[*line] = true;
    if (!std::all_of(received_.begin(), received_.end(), [](bool got) { return got; })) {
        return std::nullopt;
    }
    // Clearing the flags makes even a repeat of the same number need all four texts again.
    received_.fill(false);
    return pending_;
}

} // namespace sim
