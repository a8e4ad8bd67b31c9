/*
 * Turns a stored program into the four download texts the controller receives, one per weighing
 * line. The quality set for each line picks the row of thresholds that goes out. Each threshold is
 * checked and zero-filled to three digits. A program number out of range, or any threshold that
 * fails, refuses the whole program with a reason.
 */
#include "ProgramEncoding.h"

#include "NumberText.h"
#include "ProgramStore.h"
#include "ProgramWeights.h"

#include <QCoreApplication>
#include <optional>

namespace {

// The context of this file's texts in the language modules.
struct ProgramEncoding {
    Q_DECLARE_TR_FUNCTIONS(ProgramEncoding)
};

constexpr std::size_t kGroupDigits = 3;

// The three digits of a stored threshold; nothing for one the controller could not read as it
// is stored.
std::optional<std::string> thresholdGroup(const QString& stored) {
    // An empty threshold goes out as "000".
    if (stored.isEmpty())
        return std::string(kGroupDigits, '0');
    const std::optional<std::int32_t> units = strictInt(stored.toStdString());
    // The text must be a strict integer from 0 to kHighestThreshold. For example, "42" becomes
    // "042".
    if (!units || *units < 0 || *units > kHighestThreshold)
        return std::nullopt;
    return zeroFilled(*units, kGroupDigits);
}

// The texts stay default-constructed and empty, so a refused program carries no partial download.
EncodedProgram refused(const QString& problem) {
    EncodedProgram encoded;
    encoded.problem = problem;
    return encoded;
}

} // namespace

EncodedProgram encodeProgram(const ProgramRecord& program, int number,
                             const std::array<int, 4>& lineQualities) {
    if (number < 1 || number > kHighestProgramNumber) {
        return refused(ProgramEncoding::tr("Il programma %1 non viene inviato: il numero di un "
                                           "programma va da 1 a %2.")
                           .arg(number)
                           .arg(kHighestProgramNumber));
    }
    EncodedProgram encoded;
    for (std::size_t k = 0; k < encoded.texts.size(); ++k) {
        std::string& text = encoded.texts[k];
        text = zeroFilled(number, 2) + std::to_string(k);
        const int quality = lineQualities[k];
        // A quality outside the program's rows, such as the held value 4, keeps only this
        // three-character prefix.
        if (quality < 0 || quality >= kProgramQualities)
            continue;
        const auto& thresholds = program.thresholds[static_cast<std::size_t>(quality)];
        for (std::size_t i = 0; i < thresholds.size(); ++i) {
            const std::optional<std::string> group = thresholdGroup(thresholds[i]);
            // The first bad threshold refuses the whole program. The message counts the threshold
            // and the quality from 1.
            if (!group) {
                return refused(ProgramEncoding::tr("Il programma %1 non viene inviato: la soglia "
                                                   "%2 di Qualita %3 vale \"%4\", non un numero "
                                                   "da 0 a %5.")
                                   .arg(programCode(number))
                                   .arg(i + 1)
                                   .arg(quality + 1)
                                   .arg(thresholds[i])
                                   .arg(kHighestThreshold));
            }
            text += *group;
        }
    }
    return encoded;
}
