/*
 * Keeps the latest cup, tare and net of each of four lines. The reader thread stores them through
 * take and callers read them through Record, both under the same mutex.
 */
#include "trTestMemorizzato.h"

#include "FixedFields.h"
#include "NumberText.h"

namespace {

constexpr std::size_t kFieldWidth = 4;

// Lines are numbered 1-4; anything else is taken as line 1.
std::size_t lineIndex(int line) {
    return line >= 1 && line <= tTestMemorizzato::kLines ? static_cast<std::size_t>(line - 1) : 0;
}

} // namespace

tTestMemorizzato::tTestMemorizzato(IPort& port)
    : reader_(port, 'S', [this](std::string_view line) { take(line); }) {}

void tTestMemorizzato::take(std::string_view line) {
    FixedFields fields(line);
    const std::string digit = fields.Take(1);
    LineValues values;
    values.cup = lenientInt(fields.Take(kFieldWidth));
    values.tare = lenientInt(fields.Take(kFieldWidth));
    values.net = lenientInt(fields.Take(kFieldWidth));
    const int number = digit.empty() ? 0 : digit[0] - '0';
    std::lock_guard lock(mutex_);
    lines_[lineIndex(number)] = values;
}

rcTestMemorizzato tTestMemorizzato::Record(int line) const {
    const std::size_t index = lineIndex(line);
    std::lock_guard lock(mutex_);
    const LineValues& values = lines_[index];
    rcTestMemorizzato record;
    record.line = std::to_string(index + 1);
    record.cup = rightAligned(values.cup, kFieldWidth);
    record.tare = rightAligned(values.tare, kFieldWidth);
    record.net = rightAligned(values.net, kFieldWidth);
    return record;
}
