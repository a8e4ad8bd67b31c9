/*
 * Checks the controller's fixed-width field formatters, which clamp a number that does not fit to
 * nines within its width so later fields keep their positions, and checks that the digit reader
 * accepts only plain digits.
 */
#include "ControllerFields.h"

#include <gtest/gtest.h>

namespace {

// A number that does not fit must not widen its field and shift every field after it.
TEST(ControllerFields, NumbersKeepTheirFieldWidth) {
    // Negatives spend one place on the sign: -1234 in three places becomes "-99", and 12345 signed
    // in four becomes "+999".
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {sim::zeroField(7, 3), "007"},           {sim::zeroField(1234, 3), "999"},
        {sim::zeroField(-5, 3), "-05"},          {sim::zeroField(-1234, 3), "-99"},
        {sim::blankField(12345, 8), "   12345"}, {sim::blankField(123456789, 8), "99999999"},
        {sim::blankField(0, 8), "       0"},     {sim::signedField(-15, 4), "-015"},
        {sim::signedField(9, 4), "+009"},        {sim::signedField(12345, 4), "+999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(ControllerFields, OnlyPlainDigitsAreANumber) {
    EXPECT_EQ(sim::digitsValue("0042"), 42);
    // Empty text, blanks, signs and letters are refused, and so are ten digits.
    for (const char* text : {"", " 42", "4 2", "-1", "+1", "12a", "1234567890"}) {
        EXPECT_FALSE(sim::digitsValue(text).has_value()) << text;
    }
}

} // namespace
