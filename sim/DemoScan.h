#pragma once

#include "ControlChannel.h"
#include "Device.h"

#include <chrono>
#include <optional>
#include <string>

namespace sim {

// A first run that shows everything moving: once the controller has been working for a while
// (a program configured it, so that program is running and reads its scanner port too), the
// scanner reads one code, as an operator would scan the lot's label.
class DemoScan {
public:
    static constexpr const char* kCode = "DEMO-LOT-0001";

    DemoScan(Machine& machine, std::chrono::milliseconds delay);

    // Called a few times a second; scans the code once, the delay after the controller began
    // to work.
    void follow(Clock::time_point now);
    bool scanned() const { return scanned_; }

private:
    Machine& machine_;
    std::chrono::milliseconds delay_;
    std::optional<Clock::time_point> workingSince_;
    bool scanned_ = false;
};

} // namespace sim
