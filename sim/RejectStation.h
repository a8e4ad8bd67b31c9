#pragma once

#include "Device.h"

#include <optional>
#include <string>

namespace sim {

// The reject station's controller: it weighs what the grading machine rejects and discharges it
// at the end of a lot. One-letter commands ended by CR, each answered by one line ended by CR,
// "---" and the fields on success, "E" and a two-digit code on an error; no echo.
class RejectStation : public Device {
public:
    struct Options {
        int decimalsCode = 1;       // 0-3: weights are sent in 1000, 100, 10 or 1 gram units
        int fillTime = 50;          // first time of "P", tenths of a second
        int dischargeTime = 120;    // second time of "P", tenths of a second
        double gramsPerSecond = 45; // rejected fruit falling on the scale while the machine works
        Clock::duration stepTime = std::chrono::seconds(1); // each state of the cycle
        bool doubleScale = false; // loads through states 8-9 instead of 6-7
    };

    RejectStation();
    explicit RejectStation(Options options);

    void setCycleOn(bool on);
    void setDecimalsCode(int code);
    // The next answer is "E" + code instead of the command's answer.
    void injectError(int code);
    // Every answer is "E" + code until cleared with nullopt.
    void setError(std::optional<int> code);
    // Rejected fruit arrives only while the grading machine works.
    void setWeightGrowth(bool on);
    // A silent station hears its commands and answers none of them (switched off, say).
    void setSilent(bool silent) { silent_ = silent; }
    bool silent() const { return silent_; }
    // The next line that starts with the letter is carried out when it arrives, but its answer
    // and every answer after it wait until releaseAnswer; a later hold replaces one that has
    // caught nothing yet. What a silent station would have said is lost, held or not.
    void holdAnswer(char letter) { holdFor_ = letter; }
    // What waited leaves now; a hold that has caught nothing is disarmed.
    void releaseAnswer();
    bool holdingAnswer() const { return withheld_.has_value(); }

    bool cycleOn() const { return cycleOn_; }
    int state() const { return state_; }
    int decimalsCode() const { return options_.decimalsCode; }
    // Everything weighed since the last zeroing, the batch on the scale included.
    double rejectGrams() const { return storedGrams_ + scaleGrams_; }

    void receive(std::string_view bytes, Clock::time_point now) override;
    void advance(Clock::time_point now) override;
    std::string takeOutput(Clock::time_point now) override;

private:
    std::string answer(const std::string& command, Clock::time_point now);
    std::string weightsAnswer() const;
    std::string parametersAnswer() const;
    long inStationUnits(double grams) const;
    void switchCycle(bool on, std::optional<Clock::time_point> now);
    void enter(int state, std::optional<Clock::time_point> now);
    Clock::duration timeIn(int state) const;
    int nextState(int state) const;

    Options options_;
    bool cycleOn_ = false;
    bool weightGrowth_ = false;
    bool silent_ = false;
    int state_ = 0;
    std::optional<Clock::time_point> stateSince_;
    std::optional<Clock::time_point> lastAdvance_;
    double storedGrams_ = 0;
    double scaleGrams_ = 0;
    std::optional<int> nextError_;
    std::optional<int> persistentError_;
    std::string line_;
    std::string output_;
    std::optional<char> holdFor_;
    std::optional<std::string> withheld_; // while holding
};

} // namespace sim
