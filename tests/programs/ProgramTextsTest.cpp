#include "ProgramEncoding.h"
#include "ProgramStore.h"
#include "ProgramWeights.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWeights, ConversionsBetweenStoredAndEditorText) {
    const struct {
        const char* function;
        QString result;
        QString expected;
    } cases[] = {
        {"padZeros 7/4", padZeros("7", 4), "0007"},
        {"padZeros longer", padZeros("12345", 4), "12345"},
        {"toEditorWeight 45/10", toEditorWeight("45", 10), "0450"},
        {"toEditorWeight 7/0", toEditorWeight("7", 0), "0007"},
        {"toEditorWeight empty", toEditorWeight("", 10), ""},
        {"toEditorWeight not a number", toEditorWeight("x", 10), "0000"},
        {"toStoredWeight 1230/10", toStoredWeight("1230", 10), "123"},
        {"toStoredWeight 1239/10", toStoredWeight("1239", 10), "123"},
        {"toStoredWeight 1.5/10", toStoredWeight("1.5", 10), "150"},
        {"toStoredWeight 1.x/10", toStoredWeight("1.x", 10), "0"},
        {"toStoredWeight divisor 0", toStoredWeight("0050", 0), "0050"},
        {"toStoredWeight empty", toStoredWeight("", 10), ""},
        {"toStoredWeight not a number", toStoredWeight("1a", 10), "1a"},
        {"range step 0", rangeText("50", "60", 0), "50-60"},
        {"range step 1", rangeText("50", "60", 1), "0050-0060"},
        {"range step 10", rangeText("50", "60", 10), "0500-0600"},
        {"range of nothing", rangeText("", "", 10), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.function;
}

TEST(ProgramWeights, TypedGramsGoToTheNearestStepHalvesToEven) {
    const struct {
        const char* typed;
        int step;
        std::optional<QString> expected;
    } cases[] = {{"1234", 10, "1230"}, {"1235", 10, "1240"}, {"1225", 10, "1220"},
                 {"9999", 10, "9990"}, {"0045", 10, "40"},   {"999", 1, "999"},
                 {"7", 2, "8"},        {"-15", 10, "-20"},   {"1a", 10, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(roundedToStep(c.typed, c.step), c.expected) << c.typed << " step " << c.step;
}

TEST(ProgramCodes, NumbersAndCodesAreOneAndTheSame) {
    EXPECT_EQ(programCode(5), "05");
    EXPECT_EQ(programCode(12), "12");
    EXPECT_EQ(programNumber("05"), 5);
    EXPECT_EQ(programNumber("AB"), 0);
    const struct {
        const char* typed;
        std::optional<QString> stored;
    } cases[] = {{"5", "05"},         {" 07 ", "07"},        {"99", "99"},
                 {"0", std::nullopt}, {"100", std::nullopt}, {"5a", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(storedCode(c.typed), c.stored) << '"' << c.typed << '"';
}

ProgramRecord rising(int first, int step) {
    ProgramRecord program;
    for (int i = 0; i < kProgramThresholds; ++i)
        program.thresholds[0][i] = QString::number(first + step * i);
    return program;
}

TEST(ProgramEncoding, FourLinesOfQ1AreTheSameThresholdsBehindTheirLineDigit) {
    const std::string thresholds = "050060070080090100110120130140150160170180190200";
    const std::array<std::string, 4> texts = encodeProgram(rising(50, 10), 7, {0, 0, 0, 0}, 0);
    EXPECT_EQ(texts[0], "070" + thresholds);
    EXPECT_EQ(texts[1], "071" + thresholds);
    EXPECT_EQ(texts[2], "072" + thresholds);
    EXPECT_EQ(texts[3], "073" + thresholds);
}

TEST(ProgramEncoding, LineQualityAndWeightStepShapeEachGroup) {
    ProgramRecord program = rising(50, 10);
    program.thresholds[1][0] = "123";
    program.thresholds[1][1] = "5";
    program.thresholds[1][2] = "";
    program.thresholds[1][3] = "1234";
    // Line 2 is Q2, line 3 Q5 (nothing), line 4 an empty quality.
    const std::array<std::string, 4> atStep0 = encodeProgram(program, 12, {0, 1, 4, 2}, 0);
    EXPECT_EQ(atStep0[1].substr(0, 15), "121123005000123");
    EXPECT_EQ(atStep0[2], "122");
    EXPECT_EQ(atStep0[3], "123" + std::string(48, '0'));
    const std::array<std::string, 4> atStep10 = encodeProgram(program, 3, {1, 1, 1, 1}, 10);
    EXPECT_EQ(atStep10[0].substr(0, 15), "030123005000123");
}

} // namespace
