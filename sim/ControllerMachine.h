#pragma once

#include "Controller.h"
#include "ControllerInstallation.h"
#include "FruitProgram.h"
#include "FruitSource.h"
#include "FruitTotals.h"

#include <array>
#include <vector>

namespace sim {

// The mechanics behind the serial line: the start-up sequence, the chain of cups, the fruit
// graded by the program in use, the totals and the end of the lot. Time only moves when
// advance is called.
class ControllerMachine {
public:
    ControllerMachine(const Controller::Options& options, FruitSource& source);

    // The first configuration after switch-on starts the machine; later ones only update it.
    void configure(const Installation& installation, Clock::time_point now);
    // Zeroes the counters and takes the initial tare again.
    void reset(Clock::time_point now);
    void install(const FruitProgram& program) { program_ = program; }
    void setWeightFactors(const std::array<int, kLines>& factors) { weightFactors_ = factors; }
    void setCupRate(int tenthsPerSecond, Clock::time_point now);
    // Zeroing either set of totals starts a new lot.
    void zeroRunning();
    void zeroLot();
    void endLot();
    void advance(Clock::time_point now);

    char state() const { return state_; }
    bool moving() const { return state_ >= '3'; }
    int programNumber() const { return program_.number; }
    int cupRate() const { return moving() ? cupRate_ : 0; }
    int lines() const { return installation_ ? installation_->lines : kLines; }
    int cups() const { return static_cast<int>(tares_[0].size()); }
    int shaftCup() const { return shaftCup_; }
    int revolutions() const { return revolutions_; }
    int badCups() const { return badCups_; }
    const FruitTotals& running() const { return running_; }
    const FruitTotals& lot() const { return lot_; }
    long long gramsGraded() const { return gramsGraded_; }

    // Cups count from 1, lines from 0; a place that is not on the chain reads 0.
    int cupTare(int line, int cup) const { return onChain(tares_, line, cup); }
    int cupFault(int line, int cup) const { return onChain(cupFaults_, line, cup); }
    int lastNet(int line) const { return lastNet_[line]; }
    int weightFactor(int line) const { return weightFactors_[line]; }
    // The factor that would make the line weigh true.
    int trueFactor(int line) const { return trueFactors_[line]; }

private:
    static int onChain(const std::array<std::vector<int>, kLines>& values, int line, int cup) {
        const bool on =
            line >= 0 && line < kLines && cup >= 1 && cup <= static_cast<int>(values[line].size());
        return on ? values[line][cup - 1] : 0;
    }
    void buildChain(int cups);
    void enter(char state, Clock::time_point at);
    Clock::duration cupInterval() const;
    void passCup();
    void gradeFruit(int line, int weight);
    void startLot();

    const Controller::Options& options_;
    FruitSource& source_;
    std::optional<Installation> installation_;
    char state_ = '0';
    Clock::time_point stateSince_{};
    Clock::time_point nextCup_{};
    int cupRate_;
    int shaftCup_ = 1;
    int revolutions_ = 0;
    int badCups_ = 0;
    FruitProgram program_;
    FruitTotals running_;
    FruitTotals lot_;
    long long gramsGraded_ = 0;
    long long lotGrams_ = 0;
    long long lotFruit_ = 0;
    std::array<std::vector<int>, kLines> tares_;
    std::array<std::vector<int>, kLines> cupFaults_;
    std::array<int, kLines> lastNet_{};
    std::array<int, kLines> weightFactors_{1000, 1000, 1000, 1000};
    std::array<int, kLines> trueFactors_{};
};

} // namespace sim
