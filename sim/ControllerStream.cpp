/*
 * Produces the controller's service-test streams. start checks the command letter and payload and
 * builds a stream of one kind. step then makes that kind's text from the machine's current state
 * and draws from the shared FruitSource. The stream keeps its own cursors: the line, the cup, the
 * pass counts per line and the encoder counters. These let successive steps walk through lines and
 * cups while the machine is only read. Every line is built from fixed-width fields and ends with
 * CR.
 */
#include "ControllerStream.h"

#include "ControllerFields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {

namespace {

// Each trace has 100 samples per cup on a base level of 60, at 3 counts per weight unit, clamped
// to 0 to 1023.
constexpr int kTraceSamples = 100;
constexpr int kTraceBase = 60;
constexpr int kTraceCountsPerUnit = 3;
constexpr int kTraceTop = 1023;
// The encoder moves 97 pulses per step and wraps at 10000 pulses; each wrap adds one turn, and
// turns wrap at 1000.
constexpr int kEncoderPulsesPerStep = 97;
constexpr int kEncoderWrap = 10000;
constexpr double kEncoderErrorPercent = 5;

std::string lineDigit(int line) {
    // Line index 0 is shown as "1".
    return std::string(1, static_cast<char>('1' + line));
}

// Share of the cup's weight on the load cell at sample i: the cup rolls on, rests, rolls off.
double pulseShape(int i) {
    // A smooth ramp that is 0 for x ≤ 0, 1 for x ≥ 1 and 0.5 at x = 0.5.
    auto ramp = [](double x) {
        const double t = std::clamp(x, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    // The share rises over samples 15 to 30, stays at 1 up to 70, and falls to 0 by 85: sample 50
    // gives 1 and sample 10 gives 0.
    return std::min(ramp((i - 15) / 15.0), ramp((85 - i) / 15.0));
}

} // namespace

std::optional<ControllerStream> ControllerStream::start(char letter, std::string_view payload,
                                                        Clock::time_point now,
                                                        Controller::Duration period) {
    // A period of at least one tick makes sure the loop in run always moves forward.
    period = std::max(period, Controller::Duration(1));
    // The first step waits one period, so the acknowledgement travels alone.
    const Clock::time_point first = now + period;
    switch (letter) {
    case 'P': {
        const auto weight = digitsValue(payload);
        // A sample weight of 0 is refused, like text that is not digits.
        if (!weight || *weight == 0) {
            return std::nullopt;
        }
        ControllerStream stream(Kind::Calibration, first, period);
        stream.sampleWeight_ = *weight;
        return stream;
    }
    case 'S':
    case 'T':
        if (!payload.empty()) {
            return std::nullopt;
        }
        return ControllerStream(letter == 'S' ? Kind::StoredNet : Kind::Encoder, first, period);
    case 'N': {
        const auto limit = digitsValue(payload);
        if (!limit) {
            return std::nullopt;
        }
        ControllerStream stream(Kind::EmptyCups, first, period);
        stream.limit_ = *limit;
        return stream;
    }
    case 'O': {
        const auto line = digitsValue(payload.substr(0, 1));
        const auto threshold =
            digitsValue(payload.substr(std::min<std::size_t>(1, payload.size())));
        if (!line || !threshold) {
            return std::nullopt;
        }
        ControllerStream stream(Kind::Trace, first, period);
        // A line outside 1 to 4, such as 0 or 9, falls back to the first line rather than refusing
        // the command.
        stream.traceLine_ = *line >= 1 && *line <= kLines ? *line - 1 : 0;
        stream.limit_ = *threshold;
        return stream;
    }
    default:
        return std::nullopt;
    }
}

std::string ControllerStream::step(const ControllerMachine& machine, FruitSource& source) {
    switch (kind_) {
    case Kind::Calibration:
        return calibrationStep(machine, source);
    case Kind::StoredNet:
        return storedNetStep(machine, source);
    case Kind::Encoder:
        return encoderStep(machine, source);
    case Kind::EmptyCups:
        return emptyCupStep(machine, source);
    case Kind::Trace:
        return traceStep(machine, source);
    }
    return {};
}

int ControllerStream::nextCup(const ControllerMachine& machine) {
    // cup_ starts at 0, so the first call gives cup 1, and the last cup wraps to 1.
    cup_ = cup_ % machine.cups() + 1;
    return cup_;
}

// A configuration that shrank the chain or the lines while the stream ran: the next step starts
// a new round on what the machine has now.
void ControllerStream::keepOnTheMachine(const ControllerMachine& machine) {
    if (line_ >= machine.lines()) {
        line_ = 0;
    }
    if (cup_ > machine.cups()) {
        cup_ = 0;
    }
}

// The sample passes each line in turn; every pass refines the factor, starting from the one
// in use, towards the factor that weighs the line true, and the weight follows.
std::string ControllerStream::calibrationStep(const ControllerMachine& machine,
                                              FruitSource& source) {
    keepOnTheMachine(machine);
    const int line = line_;
    line_ = (line_ + 1) % machine.lines();
    // Pass counts are kept per line, so every line converges at its own pace.
    const int passes = ++passes_[line];
    const double truth = machine.trueFactor(line);
    // The distance to the true factor shrinks by 0.7 per pass, and the noise by 1/√passes. With a
    // true factor of 1000 and 1100 in use, pass 1 gives about 1070 and pass 2 about 1049.
    const double factor = truth + (machine.weightFactor(line) - truth) * std::pow(0.7, passes) +
                          source.normal(0, 3) / std::sqrt(passes);
    // The reported weight scales with factor over truth: a 500 sample at factor 1070 against 1000
    // reads 535.
    const int weight = static_cast<int>(std::lround(sampleWeight_ * factor / truth));
    return "P" + lineDigit(line) + zeroField(passes, 4) + zeroField(std::lround(factor), 4) +
           zeroField(weight, 4) + "\r";
}

std::string ControllerStream::storedNetStep(const ControllerMachine& machine, FruitSource& source) {
    keepOnTheMachine(machine);
    if (line_ == 0 || cup_ == 0) {
        nextCup(machine);
    }
    const int line = line_;
    line_ = (line_ + 1) % machine.lines();
    // A net weight is drawn only while the machine grades (state '4'); the tare always comes from
    // the machine's chain.
    const int net = machine.state() == '4' ? source.nextFruit() : 0;
    return "S" + lineDigit(line) + zeroField(cup_, 4) + zeroField(machine.cupTare(line, cup_), 4) +
           zeroField(net, 4) + "\r";
}

std::string ControllerStream::encoderStep(const ControllerMachine&, FruitSource& source) {
    encoderPulses_ += kEncoderPulsesPerStep;
    if (encoderPulses_ >= kEncoderWrap) {
        encoderPulses_ -= kEncoderWrap;
        encoderTurns_ = (encoderTurns_ + 1) % 1000;
    }
    if (source.chance(kEncoderErrorPercent)) {
        // Rotating right shifts the five latest errors along and drops the oldest, so the newest
        // error sits first.
        std::rotate(encoderErrors_.rbegin(), encoderErrors_.rbegin() + 1, encoderErrors_.rend());
        encoderErrors_[0] = source.uniform(1, 40);
    }
    // The line holds 3 digits of turns, 4 of pulses, and then the five errors in 4 digits each.
    std::string text = "T" + zeroField(encoderTurns_, 3) + zeroField(encoderPulses_, 4);
    for (int error : encoderErrors_) {
        text += zeroField(error, 4);
    }
    return text + "\r";
}

std::string ControllerStream::emptyCupStep(const ControllerMachine& machine, FruitSource& source) {
    const int cup = nextCup(machine);
    std::string text;
    for (int line = 0; line < machine.lines(); ++line) {
        // The deviation is the cup's fault plus noise. Only cups beyond the limit give a line, so
        // a step is often empty.
        const int deviation = machine.cupFault(line, cup) + source.normal(0, 1);
        if (std::abs(deviation) > limit_) {
            text += "N" + lineDigit(line) + zeroField(cup, 4) + signedField(deviation, 4) + "\r";
        }
    }
    return text;
}

// A cup whose pulse stays below the trigger threshold draws no trace.
std::string ControllerStream::traceStep(const ControllerMachine& machine, FruitSource& source) {
    const int cup = nextCup(machine);
    // The load is the cup's tare plus one fruit drawn from the source, whatever state the machine
    // is in.
    const int load = machine.cupTare(traceLine_, cup) + source.nextFruit();
    const int amplitude = load * kTraceCountsPerUnit;
    std::string samples;
    int lowest = kTraceTop;
    int highest = 0;
    for (int i = 1; i <= kTraceSamples; ++i) {
        // Each sample is the base plus the amplitude times the pulse share, plus noise, held
        // within 0 to 1023.
        const int value =
            std::clamp(kTraceBase + static_cast<int>(std::lround(amplitude * pulseShape(i))) +
                           source.normal(0, 3),
                       0, kTraceTop);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        samples += zeroField(value, 4);
    }
    // Only the highest sample is compared with the threshold; the samples are drawn either way, so
    // the source advances by the same number of draws.
    if (highest <= limit_) {
        return {};
    }
    // The line is the cup, the lowest and highest samples, and then all 100 samples at 4 digits
    // each, which is 400 characters.
    return "O" + zeroField(cup, 4) + zeroField(lowest, 4) + zeroField(highest, 4) + samples + "\r";
}

} // namespace sim
