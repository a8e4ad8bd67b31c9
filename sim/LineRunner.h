#pragma once

#include "Device.h"
#include "Pacer.h"
#include "PtyLine.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace sim {

// Runs one device on the device end of a line, on a thread of its own: hands it what the program
// sends, lets it work every few milliseconds and writes what it emits, both ways at the pace of
// the baud rate (0: no pacing). Like a serial driver it holds only a few kilobytes on their way to
// the device: while they wait it reads no more, and a program that writes faster than the line
// carries waits in its terminal. The device is used only under deviceMutex, which the control
// channel takes too. The thread sleeps in poll between events and ends when the runner goes.
class LineRunner {
public:
    static constexpr Clock::duration kAdvanceEvery = std::chrono::milliseconds(5);

    LineRunner(Device& device, std::mutex& deviceMutex, PtyLine& line, int baud);
    ~LineRunner();
    LineRunner(const LineRunner&) = delete;
    LineRunner& operator=(const LineRunner&) = delete;

private:
    void run();
    // False when the line broke and the runner has to give up.
    bool readIncoming(Clock::time_point now);
    void exchangeWithDevice(Clock::time_point now);
    bool writeOutgoing();

    Device& device_;
    std::mutex& deviceMutex_;
    PtyLine& line_;
    const int fd_;
    Pacer toDevice_;
    Pacer fromDevice_;
    std::string unwritten_;
    Clock::time_point nextAdvance_{};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace sim
