#pragma once

#include "Controller.h"
#include "ControllerTexts.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

// Drives a simulated controller in memory with a clock of its own, so tests decide when time
// passes.
class ControllerHarness {
public:
    using ms = std::chrono::milliseconds;

    static sim::Controller::Options fastOptions() {
        sim::Controller::Options options;
        options.seed = 7;
        options.standbyTime = ms(100);
        options.encoderWaitTime = ms(100);
        options.tareTime = ms(100);
        options.streamPeriod = ms(10);
        return options;
    }

    explicit ControllerHarness(sim::Controller::Options options = fastOptions())
        : controller(options) {}

    // Sends the bytes now and returns everything the controller says at once.
    std::string exchange(std::string_view bytes) {
        controller.receive(bytes, now);
        return controller.takeOutput(now);
    }
    // Lets time pass and returns what the controller said meanwhile.
    std::string wait(ms duration) {
        now += duration;
        controller.advance(now);
        return controller.takeOutput(now);
    }
    std::string status() { return exchange("A0\r").substr(2); }

    void configure(int lines = 4, int cups = 100) {
        exchange("C" + installationText(lines, cups) + "\r");
    }
    void bringToWork(int lines = 4, int cups = 100) {
        configure(lines, cups);
        wait(ms(400));
    }
    void download(const std::array<std::string, 4>& texts) {
        for (const std::string& text : texts) {
            exchange("F" + text + "\r");
        }
    }

    sim::Controller controller;
    sim::Clock::time_point now = sim::Clock::time_point{} + std::chrono::hours(1);
};
