#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace sim {

constexpr int kLines = 4;
constexpr int kCalibres = 15;
constexpr int kThresholds = kCalibres + 1;

// The grading program the controller runs: per line, 16 weight thresholds in controller units;
// a fruit from threshold i up to (not including) threshold i + 1 belongs to calibre i. A line
// that was given no thresholds grades nothing.
struct FruitProgram {
    int number = 0;
    std::array<std::optional<std::array<int, kThresholds>>, kLines> thresholds{};

    // Calibre 1 to 15 of a fruit of this weight on the line (0 to 3), or 0 when none takes it.
    int calibreOf(int line, int weight) const;
};

// Collects the four program texts of a download, one per line: a two-digit program number,
// the line digit, then 16 three-digit thresholds, or nothing after the line digit for a line
// that grades nothing. The program takes effect when all four lines of one number arrived.
class ProgramDownload {
public:
    // The complete program once this text finished it; a text that does not have the layout
    // is ignored and leaves the texts collected so far in place.
    std::optional<FruitProgram> take(std::string_view text);

private:
    FruitProgram pending_;
    std::array<bool, kLines> received_{};
};

} // namespace sim
