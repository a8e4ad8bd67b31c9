/*
 * Checks formatFloat on masks made of '#', '0' and '.', together with a given decimal separator.
 * Each row gives a value, a mask and the exact text expected.
 */
#include "DisplayFormat.h"

#include <gtest/gtest.h>

namespace {

struct Shown {
    const char* name;
    double value;
    const char* mask;
    const char* text;
};

class DisplayFormat : public testing::TestWithParam<Shown> {};

TEST_P(DisplayFormat, WritesTheValueAsTheMaskSays) {
    EXPECT_EQ(
        formatFloat(GetParam().value, QString::fromLatin1(GetParam().mask), QStringLiteral(".")),
        QString::fromLatin1(GetParam().text));
}

// In "##0.00", the '0's always show a digit, so 0.0 gives "0.00". In "###.##", only '#' marks
// appear, which drop zeros, so 0.5 gives ".5" and 0.0 gives nothing. The value 1.005 lies just
// below half in binary, yet the table expects "1.01", and -0.004 gives "0.00" with no minus sign.
INSTANTIATE_TEST_SUITE_P(Masks, DisplayFormat,
                         testing::Values(Shown{"Percentage", 33.33, "##0.00", "33.33"},
                                         Shown{"PercentageZero", 0.0, "##0.00", "0.00"},
                                         Shown{"UnroundedHalfGoesUp", 12.345, "##0.00", "12.35"},
                                         Shown{"HalfHeldBelowItInBinary", 1.005, "#####0.00",
                                               "1.01"},
                                         Shown{"CarryIntoWholeDigits", 99.999, "##0.00", "100.00"},
                                         Shown{"ProjectedWeight", 299.97, "#####0.00", "299.97"},
                                         Shown{"LotWeight", 1500.0, "######0.00", "1500.00"},
                                         Shown{"QualityShareWhole", 100.0, "###.##", "100"},
                                         Shown{"QualityShareOneDecimal", 50.1, "###.##", "50.1"},
                                         Shown{"QualityShareBelowOne", 0.5, "###.##", ".5"},
                                         Shown{"QualityShareZeroIsNothing", 0.0, "###.##", ""},
                                         Shown{"Negative", -5.0, "######0.00", "-5.00"},
                                         Shown{"NegativeRoundedToZero", -0.004, "##0.00", "0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayFormatSeparator, IsTheOneGiven) {
    // The mask still uses '.', and the third argument decides the separator that is written.
    EXPECT_EQ(formatFloat(33.33, u"##0.00", QStringLiteral(",")), "33,33");
}

} // namespace
