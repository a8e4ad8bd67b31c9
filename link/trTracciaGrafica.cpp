/*
 * Cuts each oscilloscope line into cup, minimum, maximum and samples, four characters each. It
 * queues the record for Pop and keeps the raw line for LastTraceLine.
 */
#include "trTracciaGrafica.h"

#include "FixedFields.h"

namespace {
constexpr char kMarker = 'O';
constexpr std::size_t kFieldWidth = 4;
} // namespace

tTracciaGrafica::tTracciaGrafica(IPort& port, int traceLog)
    : traceLog_(traceLog)
    , reader_(
          port, kMarker, [this](std::string_view line) { take(line); },
          StreamReader::FirstChunk::DropFirstCharacter) {}

std::string tTracciaGrafica::LastTraceLine() const {
    std::lock_guard lock(lastLineMutex_);
    return lastLine_;
}

void tTracciaGrafica::take(std::string_view line) {
    FixedFields fields(line);
    rcTracciaGrafica record;
    record.cup = fields.Take(kFieldWidth);
    record.minimum = fields.Take(kFieldWidth);
    record.maximum = fields.Take(kFieldWidth);
    for (auto& sample : record.samples) {
        sample = fields.Take(kFieldWidth);
    }
    {
        std::lock_guard lock(lastLineMutex_);
        // The line arrives without its marker and CR, so both are put back to give it as received.
        lastLine_ = kMarker + std::string(line) + '\r';
    }
    // The push happens after the lock is released, so LastTraceLine never waits on the queue.
    records_.Push(std::move(record));
}
