/*
 * Reads and writes the numbers of the protocol fields. A strict reader accepts only a signed
 * decimal, and a lenient one stops at the first other character and clamps to 32 bits. The helpers
 * pad numbers with zeros or blanks.
 */
#include "NumberText.h"

#include <cctype>
#include <limits>

namespace {

constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
constexpr long long kMin = std::numeric_limits<std::int32_t>::min();

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') {
        v = c - '0';
    } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
        v = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    }
    return v < base ? v : -1;
}

} // namespace

std::optional<std::int32_t> strictInt(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A sign with no digits, or empty text, is an error here, unlike in the lenient reader.
    if (i == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        const int d = digitValue(text[i], 10);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 10 + d;
        // Stopping once the magnitude passes 2147483648, the size of the 32-bit minimum, keeps
        // long long from overflowing however many digits follow; the range check below then
        // applies the sign.
        if (value > kMax + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > kMax || value < kMin) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

LenientNumber readLenient(std::string_view text) {
    LenientNumber result;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    const std::size_t firstDigit = i;
    long long value = 0;
    bool overflow = false;
    for (int d; i < text.size() && (d = digitValue(text[i], base)) >= 0; ++i) {
        if (!overflow) {
            value = value * base + d;
            // Once overflowed, further digits are still skipped but no longer added, so the value
            // cannot grow past long long.
            overflow = value > kMax + 1;
        }
    }
    value = negative ? -value : value;
    if (overflow || value > kMax || value < kMin) {
        overflow = true;
        // Clamps to the nearest bound: "-99999999999" gives the 32-bit minimum and is not clean.
        value = negative ? kMin : kMax;
    }
    result.value = static_cast<std::int32_t>(value);
    // At least one digit is needed, so "$", "0x" or "-" alone read as 0 but are not clean.
    result.clean = !overflow && i == text.size() && i > firstDigit;
    return result;
}

std::string padZeros(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

std::string rightAligned(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), ' ');
    }
    return digits;
}

std::string zeroFilled(long long value, std::size_t width) {
    std::string text = rightAligned(value, width);
    for (char& c : text) {
        if (c == ' ') {
            c = '0';
        }
    }
    return text;
}
