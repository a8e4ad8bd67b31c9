/*
 * Converts program weights between stored controller units and editor grams, and checks what the
 * operator types. leftWeight is the one parser: it rounds to the step and caps at 999 steps.
 * storedWeight runs leftWeight and then refuses any value that leftWeight would have changed, so
 * storing never alters a value silently. The display helpers multiply stored units by the step and
 * pad with zeros.
 */
#include "ProgramWeights.h"

#include "NumberText.h"

#include <algorithm>

namespace {

constexpr int kRangeDigits = 4;

std::optional<long long> wholeNumber(const QString& text) {
    const std::optional<std::int32_t> n = strictInt(text.trimmed().toStdString());
    if (!n)
        return std::nullopt;
    return *n;
}

// Nearest whole number of steps for grams of 0 or more, an exact half going to the even one.
long long nearestSteps(long long grams, long long step) {
    // With a step of 10, 25 g gives 2 steps and 35 g gives 4 steps: an exact half goes to the even
    // count.
    long long steps = grams / step;
    const long long rest = grams % step;
    if (2 * rest > step || (2 * rest == step && steps % 2 != 0))
        ++steps;
    return steps;
}

// Below a step of 1 a blank anywhere in the field stands for a 0, as the field shows it once
// left: "5 " is 50 grams, never 5 shown as "50".
QString fieldDigits(const QString& text, int weightStep) {
    if (weightStep >= 1)
        return text;
    return QString(text).replace(QLatin1Char(' '), QLatin1Char('0'));
}

EditorWeight refused(EditorWeight::Problem problem) {
    EditorWeight weight;
    weight.problem = problem;
    return weight;
}

} // namespace

QString padZeros(const QString& text, int width) {
    return QString::fromStdString(padZeros(text.toStdString(), static_cast<std::size_t>(width)));
}

QString toEditorWeight(const QString& stored, int weightStep) {
    if (stored.isEmpty())
        return stored;
    // A stored text that is not a number shows as 0; a step of 0 or less leaves the number
    // unchanged as grams.
    long long grams = wholeNumber(stored).value_or(0);
    if (weightStep > 0)
        grams *= weightStep;
    return padZeros(QString::number(grams), kRangeDigits);
}

int editorWeightDigits(int weightStep) {
    // With a step of 10, 999 steps is 9990 g, so the field keeps 4 digits; a step of 20 gives
    // 19980 g and 5 digits.
    if (weightStep < 2)
        return 3;
    return std::max<int>(kRangeDigits, QString::number(highestEditorWeight(weightStep)).size());
}

QString editorWeightOf(const QString& stored, int weightStep) {
    if (weightStep < 2 || stored.isEmpty())
        return stored;
    const long long grams = wholeNumber(stored).value_or(0) * weightStep;
    return padZeros(QString::number(grams), editorWeightDigits(weightStep));
}

int highestEditorWeight(int weightStep) {
    return kHighestThreshold * std::max(weightStep, 1);
}

EditorWeight leftWeight(const QString& typed, int weightStep) {
    if (typed.trimmed().isEmpty())
        return {};
    const QString digits = fieldDigits(typed, weightStep);
    const std::optional<long long> grams = wholeNumber(digits);
    if (!grams)
        return refused(EditorWeight::Problem::NotWhole);
    // From a step of 1 on, grams beyond 999 steps are not refused here; they are capped below, and
    // storedWeight refuses them.
    if (*grams < 0 || (weightStep < 1 && *grams > kHighestThreshold))
        return refused(EditorWeight::Problem::OutOfRange);
    EditorWeight weight;
    if (weightStep < 1) {
        weight.shown = digits;
        weight.stored = QString::number(*grams);
        return weight;
    }
    const long long steps =
        std::min<long long>(nearestSteps(*grams, weightStep), kHighestThreshold);
    weight.shown = QString::number(steps * weightStep);
    // A step of 1 stores grams; from a step of 2 on, the steps themselves are stored. With a step
    // of 10, a typed 1234 shows as 1230 and is stored as 123.
    weight.stored = QString::number(weightStep < 2 ? steps * weightStep : steps);
    return weight;
}

EditorWeight storedWeight(const QString& shown, int weightStep) {
    const EditorWeight weight = leftWeight(shown, weightStep);
    if (weight.problem != EditorWeight::Problem::None || weight.shown.isEmpty())
        return weight;
    // grams always has a value here, because leftWeight has already parsed the same digits without
    // a problem.
    const std::optional<long long> grams = wholeNumber(fieldDigits(shown, weightStep));
    if (*grams > highestEditorWeight(weightStep))
        return refused(EditorWeight::Problem::OutOfRange);
    // With a step of 10, a typed 1234 shows as 1230; the two differ, so the weight is refused
    // instead of being rounded when the program is stored.
    if (wholeNumber(weight.shown) != grams)
        return refused(EditorWeight::Problem::OffStep);
    return weight;
}

bool boundsOutOfOrder(std::optional<int> lower, std::optional<int> upper) {
    return lower && upper && *upper < *lower;
}

QString rangeText(const QString& lower, const QString& upper, int weightStep) {
    if (lower.isEmpty() && upper.isEmpty())
        return {};
    if (weightStep < 1)
        return lower + QLatin1Char('-') + upper;
    return toEditorWeight(lower, weightStep) + QLatin1Char('-') + toEditorWeight(upper, weightStep);
}
