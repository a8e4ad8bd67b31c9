#pragma once

#include "Controller.h"
#include "ControllerMachine.h"
#include "ControllerOutput.h"
#include "ControllerStream.h"
#include "FruitProgram.h"
#include "FruitSource.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace sim {

// The serial side of the controller: echo, command lines, answers and injected faults, in
// front of the machine.
struct Controller::Impl {
    explicit Impl(Options o);

    void switchOn();
    void catchUp(Clock::time_point now);
    void take(char c, Clock::time_point now);
    void echo(char c, Clock::time_point now);
    void execute(const std::string& command, Clock::time_point now);
    // An answer line; the CR is added here, and a pending late or partial fault shapes it.
    void answer(std::string text, Clock::time_point now);
    // The lone CR that acknowledges a command without an answer.
    void acknowledge(Clock::time_point now) { output.push(now, "\r"); }
    void startStream(char letter, const std::string& payload, Clock::time_point now);

    std::string statusLine() const;
    std::string boardTypeText() const;
    std::string cellReadings() const;
    std::string storedTares() const;
    std::string tareTable(const std::string& range) const;

    Options options;
    mutable std::mutex mutex;
    FruitSource source;
    std::unique_ptr<ControllerMachine> machine;
    std::optional<ControllerStream> stream;
    ProgramDownload download;
    ControllerOutput output;
    std::string line;
    // Set when the line outgrew the board's buffer; what comes up to the next CR is dropped.
    bool lineOverflow = false;
    std::string configuration;
    bool powered = true;
    bool alarm = false;
    bool clockwise = false;
    Clock::time_point lastSeen{};

    bool noEcho = false;
    bool loseNextEcho = false;
    bool lateNextAnswer = false;
    bool partialNextAnswer = false;

    // The start of the command line whose answer is to be held; empty matches any line.
    std::optional<std::string> holdFor;
    int runningZeroings = 0;
    int lotZeroings = 0;
};

} // namespace sim
