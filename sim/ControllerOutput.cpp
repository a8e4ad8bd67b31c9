/*
 * A queue of byte pieces, each with a due time, delivered in order. While output is held, the gate
 * counts how many front pieces may still leave.
 */
#include "ControllerOutput.h"

namespace sim {

void ControllerOutput::push(Clock::time_point due, std::string bytes) {
    if (!bytes.empty()) {
        queue_.emplace_back(due, std::move(bytes));
    }
}

std::string ControllerOutput::take(Clock::time_point now) {
    std::string bytes;
    // Stops at the first piece not yet due, so any later piece waits behind it; each piece taken
    // uses up one place at the gate.
    while (!queue_.empty() && (!gate_ || *gate_ > 0) && queue_.front().first <= now) {
        bytes += queue_.front().second;
        queue_.pop_front();
        if (gate_) {
            --*gate_;
        }
    }
    return bytes;
}

void ControllerOutput::dropHeld() {
    if (gate_) {
        // The gate equals the number of pieces still allowed to leave, so everything after them is
        // erased.
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(*gate_), queue_.end());
        gate_.reset();
    }
}

} // namespace sim
