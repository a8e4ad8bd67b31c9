#pragma once

#include "Device.h"

#include <map>
#include <string>

// A reject station that gives one fixed answer per command letter; letters without an answer
// are ignored, as a station that does not hear them.
class FixedRejectStation : public sim::Device {
public:
    std::map<char, std::string> answers;

    void receive(std::string_view bytes, sim::Clock::time_point) override {
        for (char c : bytes) {
            if (c != '\r') {
                const auto found = answers.find(c);
                if (found != answers.end())
                    output_ += found->second + '\r';
            }
        }
    }
    void advance(sim::Clock::time_point) override {}
    std::string takeOutput(sim::Clock::time_point) override { return std::exchange(output_, {}); }

private:
    std::string output_;
};
