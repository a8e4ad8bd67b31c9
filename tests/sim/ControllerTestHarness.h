#pragma once

#include "Controller.h"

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

    // The configuration text the program builds: base of 103 characters and the tail.
    static std::string installation(int lines, int cups) {
        std::string cupText = std::to_string(cups);
        cupText.insert(0, cupText.size() < 3 ? 3 - cupText.size() : 0, '0');
        return std::to_string(lines) + "08" + cupText + "00" + "2080208020802080" +
               "1000100010001000" + "0" + "50" + std::string(60, '0') + "L50";
    }

    // A program text for one line: thresholds first, first + step, ...
    static std::string programText(int number, int line, int first, int step) {
        std::string text = (number < 10 ? "0" : "") + std::to_string(number) + std::to_string(line);
        for (int i = 0; i < 16; ++i) {
            const std::string value = std::to_string(first + i * step);
            text += std::string(3 - value.size(), '0') + value;
        }
        return text;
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
        exchange("C" + installation(lines, cups) + "\r");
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
