#pragma once

#include "Device.h"

#include <string>

namespace sim {

// A barcode scanner: each code read goes out followed by CR LF. It listens to nothing.
class Scanner : public Device {
public:
    void scan(const std::string& code);

    void receive(std::string_view bytes, Clock::time_point now) override;
    void advance(Clock::time_point now) override;
    std::string takeOutput(Clock::time_point now) override;

private:
    std::string output_;
};

} // namespace sim
