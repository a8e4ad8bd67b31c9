/*
 * Turns the controller's answer lines into records and builds the fixed-width commands it expects,
 * with no state of their own. Field reads count positions from 1, and every one except the
 * tare-table cups goes through cutField, which shortens a field that runs past the end. The
 * tare-table parse checks the line's length before it takes any cup.
 */
#include "clDravoAnswers.h"

#include "NumberText.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr char kCr = '\r';
constexpr std::size_t kEndStopPosition = 15;
constexpr std::size_t kTotalsFieldWidth = 8;
constexpr std::size_t kCellFieldWidth = 4;
constexpr std::size_t kTareCommandLength = 7; // "R" + six range digits, echoed back
constexpr std::size_t kTareCharsPerCup = 16;
constexpr std::size_t kTareFieldWidth = 4;

bool isControl(char c) {
    // Bytes from 0 up to CR (13) count as control bytes; the comparison is unsigned, so bytes
    // above 127 do not.
    return static_cast<unsigned char>(c) <= static_cast<unsigned char>(kCr);
}

} // namespace

std::string cutField(const std::string& answer, std::size_t position, std::size_t width) {
    // Position 0 or a position past the last character gives an empty string, so substr never gets
    // a start beyond the end; position 14 of a 14-character answer gives its last character.
    if (position == 0 || position > answer.size()) {
        return {};
    }
    return answer.substr(position - 1, width);
}

rcStateMachine parseStateAnswer(const std::string& answer) {
    rcStateMachine state;
    state.stateCode = cutField(answer, 1, 1);
    state.programNumber = cutField(answer, 2, 2);
    state.cupRate = cutField(answer, 4, 3);
    state.flag = cutField(answer, 7, 1);
    state.shaftCup = cutField(answer, 8, 3);
    state.badCups = cutField(answer, 11, 4);
    // Older controllers end the answer after the bad-cup count.
    if (answer.size() >= kEndStopPosition && !isControl(answer[kEndStopPosition - 1])) {
        for (std::size_t i = 0; i < state.endStops.size(); ++i) {
            state.endStops[i] = cutField(answer, kEndStopPosition + 3 * i, 3);
        }
    }
    return state;
}

int boardCodeOf(const std::string& boardTypeText) {
    if (boardTypeText.empty() || static_cast<unsigned char>(boardTypeText[0]) <= '0') {
        return 0;
    }
    if (boardTypeText.size() < 2 || !std::isdigit(static_cast<unsigned char>(boardTypeText[1]))) {
        return 0;
    }
    // For example, "11" gives 1 + 1 = 2.
    return boardTypeText[1] - '0' + 1;
}

int rotationOf(const std::string& answer) {
    // Looks at the second-last character, the one before the closing CR; an answer shorter than
    // two characters counts as clockwise.
    const bool anticlockwise = answer.size() >= 2 && answer[answer.size() - 2] == '0';
    return anticlockwise ? 0 : 1;
}

std::string tareDelayCommand(int delay, int distance, int point, int pause) {
    // A negative field would carry its sign into the digits ("0-5") and shift every field after
    // it; the controller reads these as counts, so below zero means zero.
    delay = std::max(delay, 0);
    distance = std::max(distance, 0);
    pause = std::max(pause, 0);
    // An out-of-range value is replaced, not clamped: a delay of 300 becomes "000" and a point of
    // 80 becomes "93". Delay 42, distance 5, point 90 and pause 7 give "-30420059007" + CR.
    const std::string delayField = delay >= 256 ? "000" : zeroFilled(delay, 3);
    const std::string distanceField = distance >= 999 ? "000" : zeroFilled(distance, 3);
    const std::string pointField = point < 85 || point > 94 ? "93" : zeroFilled(point, 2);
    const std::string pauseField = pause >= 100 ? "99" : zeroFilled(pause, 2);
    return "-3" + delayField + distanceField + pointField + pauseField + kCr;
}

void parseTotalsAnswer(const std::string& answer, rcRichiestaTotali& into) {
    into.status = cutField(answer, 2, 1);
    for (std::size_t k = 0; k < into.fields.size(); ++k) {
        // The totals start at position 1, so the first field also covers the status character;
        // field k spans positions 8k+1 to 8k+8.
        into.fields[k] = cutField(answer, kTotalsFieldWidth * k + 1, kTotalsFieldWidth);
    }
}

void parseCellsAnswer(const std::string& answer, const std::string& command, int fieldCount,
                      rcTestCelle& into) {
    // Counted from the echoed command rather than from the start of the answer: the lone CR that
    // acknowledged a previous command may still be waiting on the line, and nothing consumed it.
    const std::size_t echo = answer.find(command);
    // With no echo found, the fields start as if a one-letter echo stood first. With a stray CR at
    // index 0 and "Q" at index 1, first is 2, so field 0 covers positions 3 to 6.
    const std::size_t first = echo == std::string::npos ? 1 : echo + command.size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(fieldCount) && i < into.fields.size();
         ++i) {
        into.fields[i] = cutField(answer, first + kCellFieldWidth * i + 1, kCellFieldWidth);
    }
}

bool parseTareTableAnswer(const std::string& answer, const std::string& range,
                          rcTestTaraTazza& into) {
    const auto marker = answer.find('R');
    if (marker == std::string::npos) {
        return false;
    }
    const int first = lenientInt(cutField(range, 1, 3));
    const int count = std::max(0, lenientInt(cutField(range, 4, 3)));
    const std::size_t dataStart = marker + kTareCommandLength;
    const std::size_t dataLength = kTareCharsPerCup * static_cast<std::size_t>(count);
    const std::size_t lineEnd = answer.find(kCr, dataStart);
    // For example, range "001100" needs 1600 characters between the echo and the CR; a shorter
    // line fails before the table is touched.
    if (lineEnd == std::string::npos || lineEnd < dataStart + dataLength) {
        return false;
    }
    into.range = cutField(range, 1, 3);
    for (int k = 0; k < count; ++k) {
        const int cup = first + k;
        // Cups outside 1 to kMaxCups are skipped but still take their 16 characters, so the cups
        // after them stay aligned.
        if (cup < 1 || cup > rcTestTaraTazza::kMaxCups) {
            continue;
        }
        const std::size_t cupStart = dataStart + kTareCharsPerCup * static_cast<std::size_t>(k);
        for (std::size_t row = 0; row < into.rows.size(); ++row) {
            into.rows[row][static_cast<std::size_t>(cup - 1)] =
                answer.substr(cupStart + kTareFieldWidth * row, kTareFieldWidth);
        }
    }
    return true;
}

int tareCupsArrived(const std::string& answer) {
    const auto marker = answer.find('R');
    if (marker == std::string::npos || answer.size() < marker + kTareCommandLength) {
        return 0;
    }
    // Only whole cups count: with "R" at index 0 and 47 characters in all, the result is (47 - 7)
    // / 16 = 2.
    return static_cast<int>((answer.size() - marker - kTareCommandLength) / kTareCharsPerCup);
}

rcTestEncoder parseEncoderHeader(const std::string& answer) {
    // After dropping the first character, positions count from 1 in the rest: the counter starts
    // at 2 and the values at 5, 9, 13 and so on.
    const std::string rest = answer.empty() ? answer : answer.substr(1);
    rcTestEncoder header;
    header.fields[0] = cutField(rest, 2, 3);
    for (std::size_t i = 1; i < header.fields.size(); ++i) {
        header.fields[i] = cutField(rest, 4 * i + 1, 4);
    }
    return header;
}
