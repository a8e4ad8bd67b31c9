/*
 * Table checks of the helpers that turn program weights between stored text and editor text, of
 * program codes, and of encoding a program for the controller. As these cases show, a stored
 * weight counts steps and the editor shows it times the step, padded to the width of 999 steps; a
 * step of 0 keeps what was typed. leftWeight and storedWeight read what was typed and either round
 * it or give a Problem. encodeProgram builds four texts, each made of the program code, a line
 * digit and three-digit thresholds, or refuses the whole program with an Italian message.
 */
#include "ProgramEncoding.h"
#include "ProgramStore.h"
#include "ProgramWeights.h"

#include <gtest/gtest.h>

namespace {

// Worked numbers: "45" at step 10 is 450 grams, padded to "0450"; at step 20 it is 900, padded to
// five digits ("00900"). "1250" at step 10 gives 12500, wider than the usual four digits.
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
        {"editorWeightOf 7/0", editorWeightOf("7", 0), "7"},
        {"editorWeightOf 45/10", editorWeightOf("45", 10), "0450"},
        {"editorWeightOf 45/20", editorWeightOf("45", 20), "00900"},
        {"editorWeightOf 520/20", editorWeightOf("520", 20), "10400"},
        {"editorWeightOf beyond 999 steps", editorWeightOf("1250", 10), "12500"},
        {"editorWeightOf empty", editorWeightOf("", 10), ""},
        {"range step 0", rangeText("50", "60", 0), "50-60"},
        {"range step 1", rangeText("50", "60", 1), "0050-0060"},
        {"range step 10", rangeText("50", "60", 10), "0500-0600"},
        {"range step 20", rangeText("520", "550", 20), "10400-11000"},
        {"range of nothing", rangeText("", "", 10), ""},
    };
    // The function label is streamed with each failure, so a failing row says which conversion it
    // was.
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.function;
}

// The width is the digit count of 999 times the step, at least 3, with step 0 read as step 1. For
// example, step 11 gives 10989, which has 5 digits.
TEST(ProgramWeights, FieldsAreAsWideAs999Steps) {
    const struct {
        int step;
        int digits;
        int highest;
    } cases[] = {{0, 3, 999},    {1, 3, 999},    {2, 4, 1998},    {10, 4, 9990},
                 {11, 5, 10989}, {20, 5, 19980}, {100, 5, 99900}, {101, 6, 100899}};
    for (const auto& c : cases) {
        EXPECT_EQ(editorWeightDigits(c.step), c.digits) << "step " << c.step;
        EXPECT_EQ(highestEditorWeight(c.step), c.highest) << "step " << c.step;
    }
}

using Problem = EditorWeight::Problem;

// Holds the typed text, the step, the expected field text, the expected stored steps and the
// expected Problem.
struct WeightCase {
    const char* name;
    const char* text;
    int step;
    const char* shown;
    const char* stored;
    Problem problem;
};

void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.name;
}

// Leaving a field: typed grams go to the nearest step, halves to even, and at most 999 steps;
// what is no whole number of 0 or more is refused and left as typed.
class LeavingAWeightField : public testing::TestWithParam<WeightCase> {};

// Worked numbers: "1234" at step 10 is 123.4 steps, so it becomes 123, shown as 1230. "1225" is
// 122.5 steps and rounds to the even 122. "7" at step 2 is 3.5 steps and rounds to 4, shown as 8.
TEST_P(LeavingAWeightField, GivesTheShownAndStoredWeightOrRefuses) {
    const WeightCase& c = GetParam();
    const EditorWeight weight = leftWeight(QLatin1String(c.text), c.step);
    EXPECT_EQ(weight.problem, c.problem);
    EXPECT_EQ(weight.shown, QLatin1String(c.shown));
    EXPECT_EQ(weight.stored, QLatin1String(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingAWeightField,
    testing::Values(WeightCase{"Down", "1234", 10, "1230", "123", Problem::None},
                    WeightCase{"Up", "1235", 10, "1240", "124", Problem::None},
                    WeightCase{"HalfToEven", "1225", 10, "1220", "122", Problem::None},
                    WeightCase{"CappedAt999Steps", "9999", 10, "9990", "999", Problem::None},
                    WeightCase{"LeadingZeros", "0045", 10, "40", "4", Problem::None},
                    WeightCase{"StepOneInGrams", "999", 1, "999", "999", Problem::None},
                    WeightCase{"StepTwo", "7", 2, "8", "4", Problem::None},
                    WeightCase{"WideStep", "99999", 20, "19980", "999", Problem::None},
                    WeightCase{"StepZeroAsTyped", "050", 0, "050", "50", Problem::None},
                    WeightCase{"StepZeroBlanks", " 5", 0, "05", "5", Problem::None},
                    WeightCase{"StepZeroTrailingBlank", "5 ", 0, "50", "50", Problem::None},
                    WeightCase{"StepZeroInnerBlank", "5 5", 0, "505", "505", Problem::None},
                    WeightCase{"Empty", "", 10, "", "", Problem::None},
                    WeightCase{"NegativeAtStep", "-15", 10, "", "", Problem::OutOfRange},
                    WeightCase{"NegativeInGrams", "-5", 0, "", "", Problem::OutOfRange},
                    WeightCase{"BeyondGrams", "1234", 0, "", "", Problem::OutOfRange},
                    WeightCase{"Letter", "1a", 10, "", "", Problem::NotWhole},
                    WeightCase{"Decimal", "12.5", 10, "", "", Problem::NotWhole}),
    [](const auto& info) { return std::string(info.param.name); });

// Storing: the same reading, and refused wherever leaving the field would change the value, so
// that the stored value is the one shown.
class StoringAWeightField : public testing::TestWithParam<WeightCase> {};

// Unlike leaving a field, storing never rounds. "1234" at step 10 sits between steps, and "12500"
// lies beyond 999 steps of 10, so both are refused.
TEST_P(StoringAWeightField, StoresWhatTheFieldShowsOrRefuses) {
    const WeightCase& c = GetParam();
    const EditorWeight weight = storedWeight(QLatin1String(c.text), c.step);
    EXPECT_EQ(weight.problem, c.problem);
    EXPECT_EQ(weight.stored, QLatin1String(c.stored));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoringAWeightField,
    testing::Values(WeightCase{"OnTheStep", "1230", 10, "1230", "123", Problem::None},
                    WeightCase{"LoadedWide", "10400", 20, "10400", "520", Problem::None},
                    WeightCase{"Highest", "9990", 10, "9990", "999", Problem::None},
                    WeightCase{"Grams", "050", 0, "050", "50", Problem::None},
                    WeightCase{"GramsWithABlank", "5 ", 0, "50", "50", Problem::None},
                    WeightCase{"Empty", "", 10, "", "", Problem::None},
                    WeightCase{"BeyondTheCap", "12500", 10, "", "", Problem::OutOfRange},
                    WeightCase{"BeyondGramsAtStepOne", "1234", 1, "", "", Problem::OutOfRange},
                    WeightCase{"Negative", "-5", 0, "", "", Problem::OutOfRange},
                    WeightCase{"BetweenSteps", "1234", 10, "", "", Problem::OffStep},
                    WeightCase{"Decimal", "12.5", 10, "", "", Problem::NotWhole}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes are two-digit numbers from 1 to 99. storedCode trims blanks and gives nullopt for 0, 100,
// letters or an empty string; programNumber gives 0 for a code that is not a number.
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

// Fills only the first quality with thresholds that rise by step. For example, rising(50, 10)
// gives 50, 60, … up to the last threshold.
ProgramRecord rising(int first, int step) {
    ProgramRecord program;
    for (int i = 0; i < kProgramThresholds; ++i)
        program.thresholds[0][i] = QString::number(first + step * i);
    return program;
}

// Each text is the program code "07", then the line digit 0 to 3, then every threshold as three
// digits: 50 becomes "050", and so on up to "200".
TEST(ProgramEncoding, FourLinesOfQ1AreTheSameThresholdsBehindTheirLineDigit) {
    const std::string thresholds = "050060070080090100110120130140150160170180190200";
    // The four values pick the quality each line sends; 0 is Q1 on all four lines.
    const EncodedProgram encoded = encodeProgram(rising(50, 10), 7, {0, 0, 0, 0});
    ASSERT_EQ(encoded.problem, QString());
    EXPECT_EQ(encoded.texts[0], "070" + thresholds);
    EXPECT_EQ(encoded.texts[1], "071" + thresholds);
    EXPECT_EQ(encoded.texts[2], "072" + thresholds);
    EXPECT_EQ(encoded.texts[3], "073" + thresholds);
}

TEST(ProgramEncoding, LineQualityShapesEachText) {
    ProgramRecord program = rising(50, 10);
    program.thresholds[1][0] = "123";
    program.thresholds[1][1] = "5";
    program.thresholds[1][2] = "";
    program.thresholds[1][3] = "999";
    // Line 2 is Q2, line 3 Q5 (nothing), line 4 an empty quality.
    const EncodedProgram encoded = encodeProgram(program, 12, {0, 1, 4, 2});
    ASSERT_EQ(encoded.problem, QString());
    // Q2's "123", "5", "" and "999" are sent as "123", "005", "000" and "999".
    EXPECT_EQ(encoded.texts[1].substr(0, 15), "121123005000999");
    EXPECT_EQ(encoded.texts[2], "122");
    // A quality with no thresholds is still sent, as "000" for each of the 48 digit positions.
    EXPECT_EQ(encoded.texts[3], "123" + std::string(48, '0'));
}

// Nothing but digits goes to the controller: a threshold sent that three digits would not show
// as it is stored refuses the whole download, naming it; one of a quality no line takes is not
// sent and refuses nothing.
TEST(ProgramEncoding, ThresholdThatIsNotThreeDigitsRefusesTheDownload) {
    const struct {
        const char* stored;
        const char* problem;
    } cases[] = {
        {"-5", "Il programma 03 non viene inviato: la soglia 4 di Qualita 2 vale \"-5\", non un "
               "numero da 0 a 999."},
        {"1250", "Il programma 03 non viene inviato: la soglia 4 di Qualita 2 vale \"1250\", non "
                 "un numero da 0 a 999."},
        {"12x", "Il programma 03 non viene inviato: la soglia 4 di Qualita 2 vale \"12x\", non "
                "un numero da 0 a 999."},
    };
    for (const auto& c : cases) {
        ProgramRecord program = rising(50, 10);
        program.thresholds[1][3] = QLatin1String(c.stored);
        const EncodedProgram sent = encodeProgram(program, 3, {0, 1, 0, 0});
        EXPECT_EQ(sent.problem, QString::fromUtf8(c.problem)) << c.stored;
        // A refused download sends nothing: all four texts are empty.
        EXPECT_EQ(sent.texts, (std::array<std::string, 4>{})) << c.stored;
        // When no line takes Q2, the same bad threshold is not sent and nothing is refused.
        EXPECT_EQ(encodeProgram(program, 3, {0, 0, 2, 4}).problem, QString()) << c.stored;
    }
    // Program numbers outside 1 to 99 are refused, and the number appears in the message as given,
    // without padding.
    for (int number : {0, 100}) {
        EXPECT_EQ(encodeProgram(rising(50, 10), number, {0, 0, 0, 0}).problem,
                  QStringLiteral("Il programma %1 non viene inviato: il numero di un programma va "
                                 "da 1 a 99.")
                      .arg(number));
    }
}

} // namespace
