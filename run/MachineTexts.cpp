/*
 * Turns the codes that the machine reports into operator texts. The state texts are kept as
 * untranslated sources under the TMain context and are translated at each lookup, so a loaded
 * translator can replace them. Board suffixes are returned as they are, untranslated. Any code
 * outside a table's range gives an empty string.
 */
#include "MachineTexts.h"

#include <QCoreApplication>
#include <array>

namespace {

constexpr const char* kContext = "TMain";

// The array position is the state digit. Each text, including its trailing spaces, is the key that
// translations are looked up by.
constexpr std::array<const char*, 6> kMachineStates = {
    QT_TRANSLATE_NOOP("TMain", "0 - Accesa    "),
    QT_TRANSLATE_NOOP("TMain", "1 - Stand By"),
    QT_TRANSLATE_NOOP("TMain", "2 - Attesa Encoder"),
    QT_TRANSLATE_NOOP("TMain", "3 - Tara iniziale"),
    QT_TRANSLATE_NOOP("TMain", "4 - Lavorazione"),
    QT_TRANSLATE_NOOP("TMain", "5 - Fine partita"),
};

constexpr std::array<const char*, 10> kRejectStates = {
    QT_TRANSLATE_NOOP("TMain", "0 - SCARTI ON "),
    QT_TRANSLATE_NOOP("TMain", "1 - attesa scar."),
    QT_TRANSLATE_NOOP("TMain", "2 - SCARICO"),
    QT_TRANSLATE_NOOP("TMain", "3 - ass. tara"),
    QT_TRANSLATE_NOOP("TMain", "4 - tara in corso"),
    QT_TRANSLATE_NOOP("TMain", "5 - att. carico"),
    QT_TRANSLATE_NOOP("TMain", "6 - Carico Sing."),
    QT_TRANSLATE_NOOP("TMain", "7 - Ass. e Accum."),
    QT_TRANSLATE_NOOP("TMain", "8 - Doppia Carico"),
    QT_TRANSLATE_NOOP("TMain", "9 - Ass. Accum. Pos."),
};

// Not marked for translation: these suffixes are shown the same in every language.
constexpr std::array<const char*, 4> kBoards = {" : KL2", " : KL2mod", " : KL3", " : KL3-1"};

// Checks the range before indexing. For example, index 6 on the six machine states, or -1, gives
// an empty string.
template <std::size_t N> QString pick(const std::array<const char*, N>& texts, int index) {
    if (index < 0 || index >= int(N))
        return {};
    return QCoreApplication::translate(kContext, texts[index]);
}

} // namespace

QString machineStateText(const std::string& code) {
    if (code.size() != 1)
        return {};
    // A single digit character becomes its number: "4" gives 4 and "4 - Lavorazione". "A" gives
    // 17, which is out of range and so empty.
    return pick(kMachineStates, code[0] - '0');
}

QString rejectStateText(int state) {
    return pick(kRejectStates, state);
}

QString boardCaption(int boardCode) {
    if (boardCode < 0 || boardCode >= int(kBoards.size()))
        return {};
    return QLatin1String(kBoards[boardCode]);
}
