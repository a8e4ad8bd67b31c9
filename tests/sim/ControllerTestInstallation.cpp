/*
 * These tests check sim::parseInstallation against configuration texts assembled from fixed
 * fields. The parameterised cases vary the width of the cups field and the tail after the base.
 * Each case must still yield every field, and the tail decides the tare mode and the magnet time.
 * A second test lists texts that must be refused: too short, non-numeric, an unknown tare letter,
 * or line and cup counts that the parser does not accept.
 */
#include "CaseNames.h"
#include "ControllerInstallation.h"

#include <gtest/gtest.h>

namespace {

// Four windows of "2080", one per line; the test reads 80 back as the read end of the fourth line.
const std::string kWindows = "2080208020802080";
// Four factors of four digits each, so "0998" reads as 998.
const std::string kFactors = "1000099810011002";
// Sixty digits make thirty two-digit exit distances; only the last is non-zero, so
// exitDistance[29] is 17.
const std::string kExits = std::string(58, '0') + "17";

// With three cup digits, the base is 1 + 2 + 3 + 2 + 16 + 16 + 1 + 2 + 60 = 103 characters; four
// cup digits make it 104.
std::string base(const std::string& cups) {
    return "3" + std::string("12") + cups + "05" + kWindows + kFactors + "1" + "50" + kExits;
}

// Holds the values that vary between cases; every other field has the same expected value in every
// case.
struct InstallationCase {
    const char* name;
    std::string text;
    int cups;
    char tareMode;
    int magnetTime;
};

// Makes gtest print the case name instead of the bytes of the structure.
void PrintTo(const InstallationCase& c, std::ostream* os) {
    *os << c.name;
}

class ControllerInstallation : public testing::TestWithParam<InstallationCase> {};

TEST_P(ControllerInstallation, ReadsEveryFieldWhateverTheWidth) {
    const auto installation = sim::parseInstallation(GetParam().text);
    // On failure, prints the text's length, which tells base-only texts from texts with a tail.
    ASSERT_TRUE(installation.has_value()) << GetParam().text.size();
    EXPECT_EQ(installation->lines, 3);
    EXPECT_EQ(installation->exits, 12);
    EXPECT_EQ(installation->cups, GetParam().cups);
    EXPECT_EQ(installation->encoderZero, 5);
    EXPECT_EQ(installation->readEnd[3], 80);
    EXPECT_EQ(installation->weightFactor, (std::array<int, 4>{1000, 998, 1001, 1002}));
    EXPECT_TRUE(installation->fullMagnets);
    EXPECT_EQ(installation->exitDistance[29], 17);
    EXPECT_EQ(installation->tareMode, GetParam().tareMode);
    EXPECT_EQ(installation->magnetTime, GetParam().magnetTime);
}

// Worked examples: tail "L50" gives tare mode 'L' and magnet time 50, "4100" gives '4' and 100,
// "600" gives '6' and 0, and a base with no tail gives ' ' and 0.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ControllerInstallation,
    testing::Values(InstallationCase{"BaseAndTail", base("100") + "L50", 100, 'L', 50},
                    InstallationCase{"BaseAlone", base("100"), 100, ' ', 0},
                    InstallationCase{"WideCups", base("1000"), 1000, ' ', 0},
                    InstallationCase{"WideCupsAndTail", base("1000") + "T07", 1000, 'T', 7},
                    InstallationCase{"MagnetTime100", base("100") + "4100", 100, '4', 100},
                    InstallationCase{"IncrementalTare", base("512") + "600", 512, '6', 0},
                    InstallationCase{"WideCupsIncrementalTare", base("1000") + "307", 1000, '3',
                                     7}),
    CaseName());

TEST(ControllerInstallation, RefusesWhatIsNotAnInstallation) {
    // Refused: an empty text, a base one character short, cups "1x0", tare letter 'X', magnet time
    // "5a", line counts 0 and 5, cups 000, and cups of five or nine digits.
    const std::string refused[] = {
        "",
        base("100").substr(0, 102),
        base("1x0") + "L50",
        base("100") + "X50",
        base("100") + "L5a",
        "0" + base("100").substr(1) + "L50",
        "5" + base("100").substr(1) + "L50",
        base("000") + "L50",
        base("10000") + "L50",
        base("999999999") + "L50",
    };
    for (const std::string& text : refused) {
        EXPECT_FALSE(sim::parseInstallation(text).has_value()) << "[" << text << "]";
    }
}

} // namespace
