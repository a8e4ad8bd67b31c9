#pragma once

#include "Device.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// One direction of a serial line: bytes pushed in come out no earlier than the line could have
// carried them, one character per ten bit times (start, eight data bits, stop), each starting
// when the previous one has left. A baud rate of 0 carries bytes at once.
class Pacer {
public:
    explicit Pacer(int baud);

    static Clock::duration characterTime(int baud);

    void push(std::string_view bytes, Clock::time_point now);
    // The bytes whose last bit has arrived by now.
    std::string takeDue(Clock::time_point now);
    // When the next byte arrives; empty when nothing is on the line.
    std::optional<Clock::time_point> nextDue() const;
    // Bytes pushed that have not arrived yet.
    std::size_t queued() const { return queued_; }

private:
    // Bytes that went on the line back to back, from start on.
    struct Burst {
        std::string bytes;
        std::size_t delivered = 0;
        Clock::time_point start;
    };

    Clock::duration characterTime_;
    std::deque<Burst> bursts_;
    Clock::time_point lineFreeAt_{};
    std::size_t queued_ = 0;
};

} // namespace sim
