#pragma once

#include "Device.h"

#include <deque>
#include <string>
#include <utility>

namespace sim {

// What the controller has to say, in the order it said it. A piece held back until a later
// time holds back everything queued after it, as on a real serial line.
class ControllerOutput {
public:
    void push(Clock::time_point due, std::string bytes);
    std::string take(Clock::time_point now);
    void clear() { queue_.clear(); }

private:
    std::deque<std::pair<Clock::time_point, std::string>> queue_;
};

} // namespace sim
