#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number conventions shared by the wire protocols, the settings and the windows.

// Strict reading: an optional sign and decimal digits, nothing else, within 32 bits.
// Anything else is a conversion error (nullopt).
std::optional<std::int32_t> strictInt(std::string_view text);

// Lenient reading: leading blanks skipped, an optional sign, then the digits up to the first
// other character; "$" or "0x" introduces hexadecimal digits. Empty text reads as 0. The number
// is clean when the reading used the whole text (so "", "12 " and "12a" are not clean).
struct LenientNumber {
    std::int32_t value = 0;
    bool clean = false;
};
LenientNumber readLenient(std::string_view text);
inline std::int32_t lenientInt(std::string_view text) {
    return readLenient(text).value;
}
inline bool isCleanNumber(std::string_view text) {
    return readLenient(text).clean;
}

// Prefixes "0" until the text has the width; a longer text is returned unchanged.
std::string padZeros(std::string text, std::size_t width);
// The number in decimal, right-aligned with blanks in the width; wider numbers keep all digits.
std::string rightAligned(long long value, std::size_t width);
// As rightAligned, with the blanks turned into "0" exactly as the controller fields are built
// (so -5 in three places is "0-5").
std::string zeroFilled(long long value, std::size_t width);
