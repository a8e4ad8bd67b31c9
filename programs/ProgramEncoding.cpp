#include "ProgramEncoding.h"

#include "NumberText.h"
#include "ProgramWeights.h"

namespace {

constexpr int kGroupDigits = 3;

// The three digits of one threshold, taken from the text the editor shows for it: grams divided
// by the step from a step of 2 on; longer texts keep their first three characters and every
// blank becomes "0".
std::string thresholdGroup(const QString& stored, int weightStep) {
    const QString shown = editorWeightOf(stored, weightStep);
    const QString units = weightStep < 2 ? shown : toStoredWeight(shown, weightStep);
    return units.left(kGroupDigits)
        .rightJustified(kGroupDigits, QLatin1Char(' '))
        .replace(QLatin1Char(' '), QLatin1Char('0'))
        .toStdString();
}

} // namespace

std::array<std::string, 4> encodeProgram(const ProgramRecord& program, int number,
                                         const std::array<int, 4>& lineQualities, int weightStep) {
    std::array<std::string, 4> texts;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        texts[k] = zeroFilled(number, 2) + std::to_string(k);
        const int quality = lineQualities[k];
        if (quality < 0 || quality >= kProgramQualities)
            continue;
        for (const QString& threshold : program.thresholds[static_cast<std::size_t>(quality)])
            texts[k] += thresholdGroup(threshold, weightStep);
    }
    return texts;
}
