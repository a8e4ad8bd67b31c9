/*
 * Polled with the current time, follow measures how long the powered controller has stayed in
 * state '4' and has the scanner read kCode once that lasts the delay.
 */
#include "DemoScan.h"

#include <mutex>

namespace sim {

DemoScan::DemoScan(Machine& machine, std::chrono::milliseconds delay)
    : machine_(machine)
    , delay_(delay) {}

void DemoScan::follow(Clock::time_point now) {
    if (scanned_) {
        return;
    }
    std::lock_guard lock(machine_.mutex);
    if (!machine_.controller.powered() || machine_.controller.state() != '4') {
        // Leaving that state restarts the wait from zero.
        workingSince_.reset();
        return;
    }
    if (!workingSince_) {
        workingSince_ = now;
    }
    if (now - *workingSince_ >= delay_) {
        machine_.scanner.scan(kCode);
        scanned_ = true;
    }
}

} // namespace sim
