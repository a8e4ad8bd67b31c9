#pragma once

#include "Device.h"

#include <map>
#include <optional>
#include <string>

// A reject station that gives one fixed answer per command letter; letters without an answer
// are ignored, as a station that does not hear them. Like the simulated devices, it can hold the
// answer to a letter (and everything after it) until released, so that a test stops the program
// exactly where it waits on the station.
class FixedRejectStation : public sim::Device {
public:
    std::map<char, std::string> answers;

    void holdAnswer(char letter) { holdFor_ = letter; }
    void releaseAnswer() {
        holdFor_.reset();
        holding_ = false;
        output_ += std::exchange(held_, {});
    }
    bool holdingAnswer() const { return holding_; }
    // Switched off: hears its commands and answers none, held ones included.
    void silence() {
        answers.clear();
        held_.clear();
    }

    void receive(std::string_view bytes, sim::Clock::time_point) override {
        for (char c : bytes) {
            if (c == '\r')
                continue;
            const auto found = answers.find(c);
            if (found == answers.end())
                continue;
            if (holdFor_ == c)
                holding_ = true;
            (holding_ ? held_ : output_) += found->second + '\r';
        }
    }
    void advance(sim::Clock::time_point) override {}
    std::string takeOutput(sim::Clock::time_point) override { return std::exchange(output_, {}); }

private:
    std::string output_;
    std::optional<char> holdFor_;
    bool holding_ = false;
    std::string held_;
};
