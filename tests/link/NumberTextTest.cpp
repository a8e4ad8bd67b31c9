/*
 * These tests pin the number parsing and formatting helpers. readLenient skips leading blanks (a
 * tab is not one), takes a sign and reads decimal or hex marked "$" or "0x", keeping the value
 * read before the first bad character. It clamps to the int32 limits on overflow, and flags as not
 * clean any trailing or missing digits. strictInt takes only a whole string of decimal digits with
 * an optional sign within int32, else nullopt. The fixed-width helpers pad but never cut.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

namespace {

// For example, "$1G" yields 1 from the digit before 'G' and is not clean, while "2147483648"
// clamps to 2147483647 and is not clean.
TEST(NumberText, LenientReadingAndCleanNumbers) {
    const struct {
        const char* text;
        std::int32_t value;
        bool clean;
    } cases[] = {
        {"42", 42, true},
        {"   42", 42, true},
        {"+7", 7, true},
        {"-15", -15, true},
        {"  -15x", -15, false},
        {"12 ", 12, false},
        {"12a", 12, false},
        {"abc", 0, false},
        {"", 0, false},
        {"-", 0, false},
        {"$1F", 31, true},
        {"$ff", 255, true},
        {"0x1f", 31, true},
        {"0X10", 16, true},
        {"-$10", -16, true},
        {"$1G", 1, false},
        {"0x", 0, false},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"2147483648", 2147483647, false},
        {"-99999999999999999999", -2147483647 - 1, false},
        {"\t5", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const LenientNumber n = readLenient(c.text);
        EXPECT_EQ(n.value, c.value);
        EXPECT_EQ(n.clean, c.clean);
    }
}

// Leading zeros are accepted ("007" is 7), but blanks on either side and any hex prefix give
// nullopt.
TEST(NumberText, StrictReadingAcceptsOnlyDecimalIntegers) {
    const struct {
        const char* text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"100", 100},
        {"-3", -3},
        {"+3", 3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(strictInt(c.text), c.value);
    }
}

TEST(NumberText, FixedWidthFields) {
    EXPECT_EQ(padZeros("7", 3), "007");
    // Wider input comes back whole: "12345" stays five characters, and 1000 stays four in a width
    // of 3.
    EXPECT_EQ(padZeros("12345", 3), "12345");
    EXPECT_EQ(rightAligned(12, 3), " 12");
    EXPECT_EQ(rightAligned(1000, 3), "1000");
    EXPECT_EQ(zeroFilled(5, 2), "05");
    EXPECT_EQ(zeroFilled(-5, 3), "0-5");
    EXPECT_EQ(zeroFilled(1000, 3), "1000");
}

} // namespace
