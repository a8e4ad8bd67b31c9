#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace sim {

using Clock = std::chrono::steady_clock;

// A serial device seen from its own end of the line. The transport (a pseudo-terminal, or an
// in-memory stream in tests) hands it the bytes the program sent, lets it advance its own
// activity every few milliseconds, and carries what it emits back to the program, paced at the
// line's baud rate.
class Device {
public:
    virtual ~Device() = default;

    // Bytes that arrived from the program at time now.
    virtual void receive(std::string_view bytes, Clock::time_point now) = 0;
    // Lets the device work on its own: fruit on the cups, streams, scanned codes.
    virtual void advance(Clock::time_point now) = 0;
    // Bytes that are due to leave the device at time now (answers, echoes, stream lines);
    // a device may hold bytes back to play a late answer.
    virtual std::string takeOutput(Clock::time_point now) = 0;
};

} // namespace sim
