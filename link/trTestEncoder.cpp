/*
 * Parses each encoder test line into seven integers and gives them back through Record,
 * right-aligned in four. The reader thread writes and callers read the same array, so both sides
 * take the mutex.
 */
#include "trTestEncoder.h"

#include "FixedFields.h"
#include "NumberText.h"

namespace {
constexpr std::size_t kTurnWidth = 3;
constexpr std::size_t kFieldWidth = 4;
} // namespace

tTestEncoder::tTestEncoder(IPort& port)
    : reader_(port, 'T', [this](std::string_view line) { take(line); }) {}

void tTestEncoder::take(std::string_view line) {
    FixedFields fields(line);
    std::array<std::int32_t, 7> values{};
    // Only the turn counter is three wide; the six that follow are four each.
    values[0] = lenientInt(fields.Take(kTurnWidth));
    for (std::size_t i = 1; i < values.size(); ++i) {
        values[i] = lenientInt(fields.Take(kFieldWidth));
    }
    // Parsing happens before the lock, so Record waits only for the copy.
    std::lock_guard lock(mutex_);
    values_ = values;
}

rcTestEncoder tTestEncoder::Record() const {
    std::lock_guard lock(mutex_);
    rcTestEncoder record;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        record.fields[i] = rightAligned(values_[i], kFieldWidth);
    }
    return record;
}
