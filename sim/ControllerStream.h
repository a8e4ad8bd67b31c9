#pragma once

#include "ControllerMachine.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// A service test the controller streams until it is told to stop: one step per period, each
// step giving zero or more lines ended by CR.
class ControllerStream {
public:
    enum class Kind { Calibration, StoredNet, Encoder, EmptyCups, Trace };

    // The stream a start command asks for; nothing when the letter starts no stream or the
    // payload is not understood.
    static std::optional<ControllerStream> start(char letter, std::string_view payload,
                                                 Clock::time_point now,
                                                 Controller::Duration period);

    Kind kind() const { return kind_; }
    // The text of the steps due up to now, in order; each paired with the time it was due.
    template <typename Emit>
    void run(Clock::time_point now, const ControllerMachine& machine, FruitSource& source,
             Emit emit) {
        while (nextStep_ <= now) {
            emit(nextStep_, step(machine, source));
            nextStep_ += period_;
        }
    }
    // One step taken out of turn, for the encoder header.
    std::string step(const ControllerMachine& machine, FruitSource& source);

private:
    ControllerStream(Kind kind, Clock::time_point first, Controller::Duration period)
        : kind_(kind)
        , nextStep_(first)
        , period_(period) {}

    std::string calibrationStep(const ControllerMachine& machine, FruitSource& source);
    std::string storedNetStep(const ControllerMachine& machine, FruitSource& source);
    std::string encoderStep(const ControllerMachine& machine, FruitSource& source);
    std::string emptyCupStep(const ControllerMachine& machine, FruitSource& source);
    std::string traceStep(const ControllerMachine& machine, FruitSource& source);
    int nextCup(const ControllerMachine& machine);
    void keepOnTheMachine(const ControllerMachine& machine);

    Kind kind_;
    Clock::time_point nextStep_;
    Controller::Duration period_;
    int sampleWeight_ = 0;
    int limit_ = 0;
    int traceLine_ = 0;
    int cup_ = 0;
    int line_ = 0;
    std::array<int, kLines> passes_{};
    int encoderPulses_ = 0;
    int encoderTurns_ = 0;
    std::array<int, 5> encoderErrors_{};
};

} // namespace sim
