/*
 * Simulates a reject station on a serial line. receive gathers characters into a line and answers
 * each carriage return with either an error code or '---' plus fields. advance runs a timed state
 * machine while the cycle is on and grows the scale weight. Answers can be withheld until
 * releaseAnswer and are dropped while silent_ is set.
 */
#include "RejectStation.h"

#include "ControllerFields.h"

#include <algorithm>

namespace sim {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEsc = 27;
constexpr std::size_t kLongestLine = 16;
constexpr long kUnitGrams[] = {1000, 100, 10, 1};
constexpr Clock::duration kShortestStep = std::chrono::milliseconds(1);

// The station's numeric fields are zero-filled like the controller's, but never show a sign.
std::string digits(long value, int width) {
    // A negative value is shown as zeros.
    return zeroField(std::max(value, 0L), width);
}

} // namespace

RejectStation::RejectStation()
    : RejectStation(Options{}) {}

RejectStation::RejectStation(Options options)
    : options_(options) {
    // A step time under 1 ms is raised to 1 ms. With a zero step, the state loop in advance could
    // go round forever at one instant.
    options_.stepTime = std::max(options_.stepTime, kShortestStep);
    setDecimalsCode(options_.decimalsCode);
}

void RejectStation::setCycleOn(bool on) {
    // Before the first advance the station has no time of its own, so the current clock is used.
    switchCycle(on, lastAdvance_.value_or(Clock::now()));
}

void RejectStation::switchCycle(bool on, std::optional<Clock::time_point> now) {
    if (on != cycleOn_) {
        cycleOn_ = on;
        enter(0, now);
    }
}

void RejectStation::setDecimalsCode(int code) {
    options_.decimalsCode = std::clamp(code, 0, 3);
}

void RejectStation::injectError(int code) {
    nextError_ = code;
}

void RejectStation::setError(std::optional<int> code) {
    persistentError_ = code;
}

void RejectStation::setWeightGrowth(bool on) {
    weightGrowth_ = on;
}

void RejectStation::receive(std::string_view bytes, Clock::time_point now) {
    for (const char c : bytes) {
        if (c == kCr) {
            const std::string reply = answer(line_, now);
            // The answer to a line starting with the holdFor_ character opens the withheld buffer.
            // That answer and every later one wait there until releaseAnswer.
            if (holdFor_ && !line_.empty() && line_[0] == *holdFor_) {
                holdFor_.reset();
                withheld_.emplace();
            }
            if (!silent_) {
                (withheld_ ? *withheld_ : output_) += reply;
            }
            line_.clear();
        } else if (c == kEsc || line_.size() >= kLongestLine) {
            line_.clear();
        } else if (c != kLf) {
            line_ += c;
        }
    }
}

void RejectStation::advance(Clock::time_point now) {
    if (lastAdvance_ && cycleOn_ && weightGrowth_) {
        // Weight grows in proportion to the time since the previous advance: at 50 g/s, 5 ms adds
        // 0.25 g.
        const std::chrono::duration<double> elapsed = now - *lastAdvance_;
        scaleGrams_ += options_.gramsPerSecond * elapsed.count();
    }
    lastAdvance_ = now;
    if (!cycleOn_) {
        return;
    }
    if (!stateSince_) {
        stateSince_ = now; // the cycle was switched on before the station's clock started
    }
    // Replays every state change that fell between two advances, each starting where the previous
    // one ended, so a late call loses no time. A state that stays put restarts its clock at now.
    while (now - *stateSince_ >= timeIn(state_)) {
        const int next = nextState(state_);
        if (next == state_) {
            stateSince_ = now;
            return;
        }
        // The batch on the scale joins the stored weight when it is accumulated or discharged.
        if (state_ == 2 || state_ == 7 || state_ == 9) {
            storedGrams_ += scaleGrams_;
            scaleGrams_ = 0;
        }
        *stateSince_ += timeIn(state_);
        state_ = next;
    }
}

void RejectStation::releaseAnswer() {
    holdFor_.reset();
    if (withheld_ && !silent_) {
        output_ += *withheld_;
    }
    withheld_.reset();
}

std::string RejectStation::takeOutput(Clock::time_point) {
    std::string out;
    out.swap(output_);
    return out;
}

std::string RejectStation::answer(const std::string& command, Clock::time_point now) {
    // A one-shot error takes precedence over the persistent one and is used up by the answer it
    // produced.
    const std::optional<int> error = nextError_ ? nextError_ : persistentError_;
    if (error) {
        nextError_.reset();
        return "E" + digits(*error, 2) + kCr;
    }
    std::string fields;
    if (command == "D") {
        fields = std::to_string(options_.decimalsCode);
    } else if (command == "V") {
        if (cycleOn_) {
            enter(1, now);
        }
    } else if (command == "Z") {
        storedGrams_ = 0;
        scaleGrams_ = 0;
    } else if (command == "M") {
        switchCycle(true, now);
    } else if (command == "T") {
        fields = weightsAnswer();
    } else if (command == "P") {
        fields = parametersAnswer();
    } else {
        return {}; // not a command of the station: it stays silent
    }
    return "---" + fields + kCr;
}

std::string RejectStation::weightsAnswer() const {
    return digits(inStationUnits(scaleGrams_), 8) + digits(inStationUnits(rejectGrams()), 8);
}

std::string RejectStation::parametersAnswer() const {
    return digits(options_.fillTime, 3) + digits(options_.dischargeTime, 3) +
           (cycleOn_ ? "1" : "0") + std::to_string(state_);
}

long RejectStation::inStationUnits(double grams) const {
    // Grams are truncated, then divided by 1000, 100, 10 or 1 according to the decimals code. With
    // code 2, 1234.9 g shows as 123.
    return static_cast<long>(grams) / kUnitGrams[options_.decimalsCode];
}

void RejectStation::enter(int state, std::optional<Clock::time_point> now) {
    state_ = state;
    stateSince_ = now;
}

Clock::duration RejectStation::timeIn(int state) const {
    if (state == 2) {
        // Discharge lasts dischargeTime tenths of a second, at least 1 ms: a value of 25 gives 2.5
        // s.
        return std::max(kShortestStep,
                        std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(100) *
                                                                    options_.dischargeTime));
    }
    return options_.stepTime;
}

int RejectStation::nextState(int state) const {
    switch (state) {
    case 0:
        return 3; // cycle switched on: settle, then tare the empty scale
    case 5:
        // Without weight growth, state 5 is held, and advance restarts its clock and returns.
        if (!weightGrowth_) {
            return 5;
        }
        return options_.doubleScale ? 8 : 6;
    case 7:
    case 9:
        return 5;
    default:
        return state + 1; // 1 wait, 2 discharge, 3 settle, 4 tare; 6 and 8 load
    }
}

} // namespace sim
