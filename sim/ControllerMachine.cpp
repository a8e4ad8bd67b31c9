/*
 * Simulates the machine behind the serial line. Its state is held as a character from '0' to '5'.
 * configure moves it from '0' to '1'. advance then steps through '2', '3' and '4' after the
 * standby, encoder-wait and tare times, and passes cups at the cup rate. While the state is '4',
 * each cup passed draws one fruit per line, and the program grades it into the running and lot
 * totals. A lot's gram or fruit limit moves the state to '5', and zeroing either set of totals
 * moves it back to '4'. All random values come from the shared FruitSource, so the order of calls
 * decides which values each part draws.
 */
#include "ControllerMachine.h"

#include <algorithm>

namespace sim {

namespace {

constexpr int kDefaultCups = 100;
constexpr double kCupTareMean = 45;
constexpr double kCupTareSpread = 3;
constexpr double kFaultyCupPercent = 3;
constexpr double kBadCupPercent = 0.2;
constexpr double kFactorSpread = 25;
// The bad-cup count wraps at 10000 and the revolution count at 1000, so 9999 bad cups is followed
// by 0.
constexpr int kCounterWrap = 10000;
constexpr int kRevolutionWrap = 1000;
// The status answer has three digits for the rate.
constexpr int kLargestCupRate = 999;

} // namespace

ControllerMachine::ControllerMachine(const Controller::Options& options, FruitSource& source)
    : options_(options)
    , source_(source)
    , cupRate_(options.cupRate) {
    for (int& factor : trueFactors_) {
        // Each line's true factor is drawn once around 1000; the calibration stream converges
        // towards it.
        factor = source_.normal(1000, kFactorSpread);
    }
    buildChain(kDefaultCups);
}

void ControllerMachine::buildChain(int cups) {
    for (int line = 0; line < kLines; ++line) {
        tares_[line].resize(cups);
        cupFaults_[line].resize(cups);
        for (int cup = 0; cup < cups; ++cup) {
            // A tare is at least 1, even when the normal draw comes out at zero or below.
            tares_[line][cup] = std::max(1, source_.normal(kCupTareMean, kCupTareSpread));
            // A cracked cup or a bent carrier weighs off by more than the noise of a sound one.
            const int fault = source_.chance(kFaultyCupPercent) ? source_.uniform(8, 30) : 0;
            // A separate even draw picks the sign of the fault; a sound cup stays at 0 either way.
            cupFaults_[line][cup] = source_.chance(50) ? fault : -fault;
        }
    }
    // Keeps the shaft on the chain: if the chain shrinks from 100 cups to 40 while at cup 73, the
    // shaft moves to cup 40.
    shaftCup_ = std::min(shaftCup_, cups);
}

void ControllerMachine::configure(const Installation& installation, Clock::time_point now) {
    installation_ = installation;
    weightFactors_ = installation.weightFactor;
    // The chain is rebuilt only when the cup count changes, so an unchanged chain keeps the tares
    // and faults already drawn.
    if (installation.cups != cups()) {
        buildChain(installation.cups);
    }
    if (state_ == '0') {
        enter('1', now);
    }
}

void ControllerMachine::reset(Clock::time_point now) {
    zeroRunning();
    zeroLot();
    // Re-entering '3' reruns the tare time and restarts the cup timer from now.
    if (moving()) {
        enter('3', now);
    }
}

void ControllerMachine::setCupRate(int tenthsPerSecond, Clock::time_point now) {
    // The rate is clamped to 0 to 999. The next cup is only scheduled for a positive rate, so
    // cupInterval never divides by zero.
    cupRate_ = std::clamp(tenthsPerSecond, 0, kLargestCupRate);
    if (cupRate_ > 0) {
        nextCup_ = now + cupInterval();
    }
}

void ControllerMachine::zeroRunning() {
    running_.zero();
    gramsGraded_ = 0;
    startLot();
}

void ControllerMachine::zeroLot() {
    lot_.zero();
    startLot();
}

void ControllerMachine::startLot() {
    lotGrams_ = 0;
    lotFruit_ = 0;
    if (state_ == '5') {
        state_ = '4';
    }
}

void ControllerMachine::endLot() {
    if (state_ == '4') {
        state_ = '5';
    }
}

void ControllerMachine::enter(char state, Clock::time_point at) {
    state_ = state;
    stateSince_ = at;
    if (state == '3' && cupRate_ > 0) {
        nextCup_ = at + cupInterval();
    }
}

Clock::duration ControllerMachine::cupInterval() const {
    // Ten seconds divided by the rate in tenths per second: a rate of 25 (2.5 cups/s) gives 400
    // ms.
    return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(10)) / cupRate_;
}

void ControllerMachine::advance(Clock::time_point now) {
    for (;;) {
        const bool starting = state_ >= '1' && state_ <= '3';
        const Controller::Duration stay = state_ == '1'   ? options_.standbyTime
                                          : state_ == '2' ? options_.encoderWaitTime
                                                          : options_.tareTime;
        const Clock::time_point stateEnd = stateSince_ + stay;
        const bool cupsRun = moving() && cupRate_ > 0;
        // Events are handled in time order, and a state end that ties with the next cup goes
        // first. For example, if the tare ends at 5.0 s and a cup is due at 5.2 s, the state
        // becomes '4' at 5.0 s, so that cup is graded.
        if (starting && stateEnd <= now && (!cupsRun || stateEnd <= nextCup_)) {
            enter(static_cast<char>(state_ + 1), stateEnd);
        } else if (cupsRun && nextCup_ <= now) {
            passCup();
            // The next cup time advances from its own due time, not from now, so a late call to
            // advance catches up on every missed cup.
            nextCup_ += cupInterval();
        } else {
            return;
        }
    }
}

void ControllerMachine::passCup() {
    // Cups count from 1 to cups: with 100 cups, 100 wraps to 1, and that wrap counts one
    // revolution.
    shaftCup_ = shaftCup_ % cups() + 1;
    if (shaftCup_ == 1) {
        revolutions_ = (revolutions_ + 1) % kRevolutionWrap;
    }
    if (source_.chance(kBadCupPercent)) {
        badCups_ = (badCups_ + 1) % kCounterWrap;
    }
    for (int line = 0; line < lines(); ++line) {
        // Outside state '4', lines read a net of 0 and no fruit is drawn.
        lastNet_[line] = state_ == '4' ? source_.nextFruit() : 0;
        if (lastNet_[line] > 0) {
            gradeFruit(line, lastNet_[line]);
        }
    }
}

void ControllerMachine::gradeFruit(int line, int weight) {
    const int calibre = program_.calibreOf(line, weight);
    // Fruit that the program places in calibre 0 is not counted in any total.
    if (calibre == 0 || state_ != '4') {
        return;
    }
    running_.add(line, calibre, weight);
    lot_.add(line, calibre, weight);
    // Weight units times the weight step (at least 1) give grams: a weight of 150 with step 2 adds
    // 300 g.
    const long long grams = static_cast<long long>(weight) * std::max(1, options_.weightStep);
    gramsGraded_ += grams;
    lotGrams_ += grams;
    ++lotFruit_;
    // A limit of 0 turns its condition off.
    const bool heavyEnough = options_.lotEndGrams > 0 && lotGrams_ >= options_.lotEndGrams;
    const bool enoughFruit = options_.lotEndFruit > 0 && lotFruit_ >= options_.lotEndFruit;
    if (heavyEnough || enoughFruit) {
        state_ = '5';
    }
}

} // namespace sim
