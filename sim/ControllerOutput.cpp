#include "ControllerOutput.h"

namespace sim {

void ControllerOutput::push(Clock::time_point due, std::string bytes) {
    if (!bytes.empty()) {
        queue_.emplace_back(due, std::move(bytes));
    }
}

std::string ControllerOutput::take(Clock::time_point now) {
    std::string bytes;
    while (!queue_.empty() && queue_.front().first <= now) {
        bytes += queue_.front().second;
        queue_.pop_front();
    }
    return bytes;
}

} // namespace sim
