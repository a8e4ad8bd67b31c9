#include "ControllerInstallation.h"

#include "ControllerFields.h"

#include <string>

namespace sim {

namespace {

constexpr std::size_t kBaseLength = 103;
constexpr std::size_t kTailLength = 3;
constexpr std::size_t kCupDigits = 3;
// The service streams number the cups in four digits; a longer chain could not be reported, and
// a chain built for a cup field of nine digits would not fit in memory.
constexpr int kMostCups = 9999;

bool isTareMode(char c) {
    return c == 'L' || c == 'T' || (c >= '1' && c <= '6');
}

// Cuts consecutive fields; the first field that is not all digits spoils the whole reading.
class FieldReader {
public:
    explicit FieldReader(std::string_view text)
        : text_(text) {}

    int next(std::size_t width) {
        const auto value = digitsValue(text_.substr(position_, width));
        position_ += width;
        if (!value) {
            valid_ = false;
            return 0;
        }
        return *value;
    }
    bool valid() const { return valid_; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
    bool valid_ = true;
};

// One reading of the text, taking the last tailLength characters as the tare letter and the
// magnet time (none when tailLength is 0) and giving any extra width to the cup count.
std::optional<Installation> readWithTail(std::string_view text, std::size_t tailLength) {
    if (text.size() < kBaseLength + tailLength) {
        return std::nullopt;
    }
    const std::size_t baseLength = text.size() - tailLength;
    Installation result;
    FieldReader fields(text);
    result.lines = fields.next(1);
    result.exits = fields.next(2);
    result.cups = fields.next(kCupDigits + (baseLength - kBaseLength));
    result.encoderZero = fields.next(2);
    for (std::size_t line = 0; line < 4; ++line) {
        result.readStart[line] = fields.next(2);
        result.readEnd[line] = fields.next(2);
    }
    for (int& factor : result.weightFactor) {
        factor = fields.next(4);
    }
    result.fullMagnets = fields.next(1) == 1;
    result.magnetOpening = fields.next(2);
    for (int& distance : result.exitDistance) {
        distance = fields.next(2);
    }
    if (tailLength > 0) {
        result.tareMode = text[baseLength];
        result.magnetTime = digitsValue(text.substr(baseLength + 1)).value_or(-1);
    }
    // The magnet time is kept within 0 to 100, so only 100 takes a third digit.
    if (tailLength > kTailLength && result.magnetTime != 100) {
        return std::nullopt;
    }
    if (!fields.valid() || (tailLength > 0 && !isTareMode(result.tareMode)) ||
        result.magnetTime < 0 || result.lines < 1 || result.lines > 4 || result.cups < 1 ||
        result.cups > kMostCups) {
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<Installation> parseInstallation(std::string_view text) {
    // A magnet time of 100 or a chain of 1000 cups or more widens the text; the readings are
    // tried from the most common shape on, and one that keeps the base at its usual width wins.
    std::optional<Installation> fallback;
    for (std::size_t tailLength : {kTailLength, kTailLength + 1, std::size_t{0}}) {
        auto reading = readWithTail(text, tailLength);
        if (reading && text.size() - tailLength == kBaseLength) {
            return reading;
        }
        if (reading && !fallback) {
            fallback = reading;
        }
    }
    return fallback;
}

} // namespace sim
