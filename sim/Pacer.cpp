/*
 * Models one direction of a serial line. push schedules bytes after whatever is already on the
 * line, grouping back-to-back bytes into bursts that each have a start time. takeDue releases the
 * bytes whose transmission has finished by now. nextDue tells the caller when the next byte
 * completes, so it can sleep until then.
 */
#include "Pacer.h"

#include <algorithm>

namespace sim {

namespace {
constexpr long kBitsPerCharacter = 10;
}

Pacer::Pacer(int baud)
    : characterTime_(characterTime(baud)) {}

Clock::duration Pacer::characterTime(int baud) {
    if (baud <= 0) {
        return Clock::duration::zero();
    }
    // At 9600 baud: 10 * 1,000,000,000 / 9600 = 1,041,666 ns per character.
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::nanoseconds(kBitsPerCharacter * 1'000'000'000LL / baud));
}

void Pacer::push(std::string_view bytes, Clock::time_point now) {
    if (bytes.empty()) {
        return;
    }
    queued_ += bytes.size();
    // Bytes pushed while the line is still busy join the last burst. After an idle gap, a new
    // burst starts at now.
    const bool continuesLast = !bursts_.empty() && now <= lineFreeAt_;
    const auto start = std::max(now, lineFreeAt_);
    lineFreeAt_ = start + characterTime_ * static_cast<long>(bytes.size());
    if (continuesLast) {
        bursts_.back().bytes.append(bytes);
        return;
    }
    bursts_.push_back(Burst{std::string(bytes), 0, start});
}

std::string Pacer::takeDue(Clock::time_point now) {
    std::string due;
    while (!bursts_.empty()) {
        Burst& burst = bursts_.front();
        std::size_t arrived = burst.bytes.size();
        if (characterTime_ > Clock::duration::zero()) {
            const auto elapsed = now - burst.start;
            arrived = elapsed < Clock::duration::zero()
                          ? 0
                          : std::min<std::size_t>(arrived, elapsed / characterTime_);
        }
        if (arrived > burst.delivered) {
            due.append(burst.bytes, burst.delivered, arrived - burst.delivered);
            queued_ -= arrived - burst.delivered;
            burst.delivered = arrived;
        }
        if (burst.delivered < burst.bytes.size()) {
            break;
        }
        bursts_.pop_front();
    }
    return due;
}

std::optional<Clock::time_point> Pacer::nextDue() const {
    if (bursts_.empty()) {
        return std::nullopt;
    }
    const Burst& burst = bursts_.front();
    return burst.start + characterTime_ * static_cast<long>(burst.delivered + 1);
}

} // namespace sim
