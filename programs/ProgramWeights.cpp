#include "ProgramWeights.h"

#include "NumberText.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kEditorDigits = 4;
constexpr long long kHighestStoredWeight = 999;

std::optional<long long> wholeNumber(const QString& text) {
    const std::optional<std::int32_t> n = strictInt(text.trimmed().toStdString());
    if (!n)
        return std::nullopt;
    return *n;
}

// Nearest whole number of steps, an exact half going to the even one.
long long nearestSteps(long long grams, long long step) {
    const long long magnitude = std::llabs(grams);
    long long steps = magnitude / step;
    const long long rest = magnitude % step;
    if (2 * rest > step || (2 * rest == step && steps % 2 != 0))
        ++steps;
    return grams < 0 ? -steps : steps;
}

} // namespace

QString padZeros(const QString& text, int width) {
    return QString::fromStdString(padZeros(text.toStdString(), static_cast<std::size_t>(width)));
}

QString toEditorWeight(const QString& stored, int weightStep) {
    if (stored.isEmpty())
        return stored;
    long long grams = wholeNumber(stored).value_or(0);
    if (weightStep > 0)
        grams *= weightStep;
    return padZeros(QString::number(grams), kEditorDigits);
}

QString toStoredWeight(const QString& text, int divisor) {
    if (text.isEmpty() || divisor <= 0)
        return text;
    if (!text.contains(QLatin1Char('.'))) {
        const std::optional<long long> grams = wholeNumber(text);
        return grams ? QString::number(*grams / divisor) : text;
    }
    bool ok = false;
    const double kilograms = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(kilograms))
        return QStringLiteral("0");
    const auto grams = static_cast<long long>(std::nearbyint(kilograms * 1000.0));
    return QString::number(grams / divisor);
}

QString editorWeightOf(const QString& stored, int weightStep) {
    return weightStep < 2 ? stored : toEditorWeight(stored, weightStep);
}

std::optional<QString> roundedToStep(const QString& text, int weightStep) {
    const std::optional<long long> grams = wholeNumber(text);
    if (!grams)
        return std::nullopt;
    const long long steps = std::min(nearestSteps(*grams, weightStep), kHighestStoredWeight);
    return QString::number(steps * weightStep);
}

QString rangeText(const QString& lower, const QString& upper, int weightStep) {
    if (lower.isEmpty() && upper.isEmpty())
        return {};
    if (weightStep < 1)
        return lower + QLatin1Char('-') + upper;
    return toEditorWeight(lower, weightStep) + QLatin1Char('-') + toEditorWeight(upper, weightStep);
}
