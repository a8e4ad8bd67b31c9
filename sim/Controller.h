#pragma once

#include "Device.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace sim {

// Faults the control channel can inject to see how the program copes with a misbehaving line.
enum class ControllerFault {
    NoEcho,        // no character is echoed until the faults are cleared
    LoseCharacter, // the echo of the next character is dropped, once
    Garbage,       // a few random bytes (never CR) leave at once
    LateAnswer,    // the next answer line leaves only after Options::lateAnswerDelay
    PartialAnswer, // the next answer line is cut to its first half, without its CR
};

// The machine controller board seen from its serial end: it echoes what it receives, runs
// the command at CR, and meanwhile moves its cups, grades fruit and streams service tests.
// All members may be called from several threads.
class Controller : public Device {
public:
    using Duration = std::chrono::milliseconds;

    struct Options {
        unsigned seed = 1;
        // Time spent in stand-by ("1"), waiting for the encoder ("2") and taking the initial
        // tare ("3") once configured, before the machine works ("4").
        Duration standbyTime{3000};
        Duration encoderWaitTime{2000};
        Duration tareTime{4000};
        // Fruit weights in controller units: normal around the mean with the spread; a share
        // of the cups passes empty.
        int fruitMean = 180;
        int fruitSpread = 40;
        int emptyCupPercent = 10;
        // Grams in one controller unit (the program's weight multiplier, 1 for grams).
        int weightStep = 1;
        // The lot ends by itself after this many grams graded or fruit graded; 0 turns a
        // criterion off.
        long long lotEndGrams = 0;
        long long lotEndFruit = 0;
        Duration lateAnswerDelay{1000};
        // Pace of the service-test streams.
        Duration streamPeriod{250};
        int cupRate = 123; // tenths of a cup per second
        int boardCode = 3;
        std::string version = "KL3 SIM 1.00";
        // With end-stop fields the status answer has 29 characters, without them 14.
        bool endStopFields = true;
    };

    Controller();
    explicit Controller(Options options);
    ~Controller() override;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    void receive(std::string_view bytes, Clock::time_point now) override;
    void advance(Clock::time_point now) override;
    std::string takeOutput(Clock::time_point now) override;

    // Control channel.
    void setPowered(bool on);
    void endLot();
    void setBoard(int code, std::string version);
    // Held within 0 to 999, what the status answer can show.
    void setCupRate(int tenthsPerSecond);
    void setEndStopFields(bool on);
    void injectFault(ControllerFault fault);
    void clearFaults();

    // Lets a test stop the program exactly where it waits on an answer. The next command line
    // that starts with `command` runs when it arrives and is echoed, but its answer line (or
    // lone CR) waits, and everything said after it waits behind it, until releaseAnswer. A
    // later hold replaces one that has caught nothing yet. Switching off drops both.
    void holdAnswer(std::string command);
    // What waited leaves now; a hold that has caught nothing is disarmed.
    void releaseAnswer();
    bool holdingAnswer() const;

    // Inspection. Lines count from 1 to 4, calibres from 1 to 15 (others read 0); totals are
    // in controller units as the totals pages carry them.
    bool powered() const;
    char state() const;
    int programNumber() const;
    std::string configuration() const;
    bool alarmOutput() const;
    long long runningTotal(int line, int calibre) const;
    long long lotTotal(int line, int calibre) const;
    // Grams graded into a calibre since the running totals were last zeroed.
    long long gramsGraded() const;
    // How often "V1" ('V', running) or "v1" ('v', lot) has zeroed its set since construction,
    // power cycles included; "Z", which zeroes both with the tare, is not counted.
    int zeroings(char letter) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace sim
