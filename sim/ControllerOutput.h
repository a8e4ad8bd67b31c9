#pragma once

#include "Device.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace sim {

// What the controller has to say, in the order it said it. A piece held back until a later
// time holds back everything queued after it, as on a real serial line.
class ControllerOutput {
public:
    void push(Clock::time_point due, std::string bytes);
    std::string take(Clock::time_point now);
    void clear() {
        queue_.clear();
        gate_.reset();
    }

    // Whatever is pushed from now on waits, however due, until release; what is queued already
    // still leaves. A second hold keeps the first gate.
    void hold() {
        if (!gate_) {
            gate_ = queue_.size();
        }
    }
    void release() { gate_.reset(); }
    // Forgets what waits behind the gate, as a line switched off loses it.
    void dropHeld();
    bool holding() const { return gate_.has_value(); }

private:
    std::deque<std::pair<Clock::time_point, std::string>> queue_;
    // While holding, how many pieces at the front may still leave.
    std::optional<std::size_t> gate_;
};

} // namespace sim
