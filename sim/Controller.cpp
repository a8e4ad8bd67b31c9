/*
 * Implements Controller by passing each public call to Impl while holding Impl's mutex. receive
 * first brings the cup machine and any service-test stream up to the given time, then feeds the
 * bytes one by one to take. take echoes every character except CR, and a CR runs the line gathered
 * so far. Answers are queued with a due time and leave through takeOutput. While the power is off,
 * input is dropped and no output is given. The control-channel setters change options, fault flags
 * and the answer hold that later answers pass through.
 */
#include "Controller.h"

#include "ControllerImpl.h"

#include <algorithm>

namespace sim {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kEscape = '\x1b';
// Longer lines than the board's buffer holds are thrown away.
constexpr std::size_t kLineLimit = 2048;

} // namespace

// source is built from the member options rather than from o, which has already been moved from.
// This depends on options being initialised before source.
Controller::Impl::Impl(Options o)
    : options(std::move(o))
    , source(options.seed, options.fruitMean, options.fruitSpread, options.emptyCupPercent) {
    switchOn();
}

// Brings the board to its power-on state. The random source, the fault flags, the hold and the
// zeroing counters are not reset here, so zeroings are counted across power cycles.
void Controller::Impl::switchOn() {
    machine = std::make_unique<ControllerMachine>(options, source);
    stream.reset();
    download = ProgramDownload{};
    output.clear();
    line.clear();
    lineOverflow = false;
    configuration.clear();
    alarm = false;
    clockwise = false;
}

void Controller::Impl::catchUp(Clock::time_point now) {
    // lastSeen never moves back, so setCupRate and injected garbage use the latest time seen even
    // if an older time is passed in.
    lastSeen = std::max(lastSeen, now);
    machine->advance(now);
    if (stream) {
        stream->run(now, *machine, source, [this](Clock::time_point due, std::string text) {
            output.push(due, std::move(text));
        });
    }
}

void Controller::Impl::take(char c, Clock::time_point now) {
    // CR is not echoed. An empty or overflowed line runs nothing and gets no answer, but the
    // buffer and the overflow flag are reset in both cases.
    if (c == kCarriageReturn) {
        const std::string command = std::move(line);
        const bool dropped = lineOverflow;
        line.clear();
        lineOverflow = false;
        if (!command.empty() && !dropped) {
            // The echo is out already; the gate goes in before anything the command says.
            if (holdFor && command.compare(0, holdFor->size(), *holdFor) == 0) {
                holdFor.reset();
                output.hold();
            }
            execute(command, now);
        }
        return;
    }
    echo(c, now);
    // ESC is echoed. It then stops any stream and throws away the half-typed line, including one
    // that overflowed.
    if (c == kEscape) {
        stream.reset();
        line.clear();
        lineOverflow = false;
        return;
    }
    // After an overflow, characters are still echoed but not kept, until a CR or ESC comes.
    if (lineOverflow) {
        return;
    }
    line += c;
    // The line may reach kLineLimit characters. The 2049th character empties it and marks the
    // whole line as dropped.
    if (line.size() > kLineLimit) {
        line.clear();
        lineOverflow = true;
    }
}

void Controller::Impl::echo(char c, Clock::time_point now) {
    // NoEcho is checked first, so a pending LoseCharacter stays armed while echoes are off. It
    // then eats the first echo after clearFaults.
    if (noEcho) {
        return;
    }
    if (loseNextEcho) {
        loseNextEcho = false;
        return;
    }
    output.push(now, std::string(1, c));
}

void Controller::Impl::answer(std::string text, Clock::time_point now) {
    // A partial answer keeps the first half of the text and drops its CR: "OK" plus CR is 3
    // characters, and (3-1)/2 = 1 keeps only "O". A partial answer can also be late.
    text += kCarriageReturn;
    if (partialNextAnswer) {
        partialNextAnswer = false;
        text.resize((text.size() - 1) / 2);
    }
    if (lateNextAnswer) {
        lateNextAnswer = false;
        now += options.lateAnswerDelay;
    }
    output.push(now, std::move(text));
}

Controller::Controller()
    : Controller(Options{}) {}
Controller::Controller(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}
Controller::~Controller() = default;

void Controller::receive(std::string_view bytes, Clock::time_point now) {
    std::lock_guard lock(impl_->mutex);
    // Bytes that arrive while the power is off are lost, not buffered.
    if (!impl_->powered) {
        return;
    }
    impl_->catchUp(now);
    for (char c : bytes) {
        impl_->take(c, now);
    }
}

void Controller::advance(Clock::time_point now) {
    std::lock_guard lock(impl_->mutex);
    if (impl_->powered) {
        impl_->catchUp(now);
    }
}

std::string Controller::takeOutput(Clock::time_point now) {
    std::lock_guard lock(impl_->mutex);
    return impl_->powered ? impl_->output.take(now) : std::string{};
}

void Controller::setPowered(bool on) {
    std::lock_guard lock(impl_->mutex);
    // Only a change from off to on resets the board; calling setPowered(true) while already on
    // keeps its state. Switching off drops what a hold kept back and disarms a waiting hold.
    // switchOn clears the rest at the next power-on.
    if (on && !impl_->powered) {
        impl_->switchOn();
    }
    if (!on) {
        impl_->output.dropHeld();
        impl_->holdFor.reset();
    }
    impl_->powered = on;
}

void Controller::endLot() {
    std::lock_guard lock(impl_->mutex);
    // Acts on the cup machine even while the power is off. The next power-on replaces that
    // machine.
    impl_->machine->endLot();
}

void Controller::setBoard(int code, std::string version) {
    std::lock_guard lock(impl_->mutex);
    impl_->options.boardCode = code;
    impl_->options.version = std::move(version);
}

void Controller::setCupRate(int tenthsPerSecond) {
    std::lock_guard lock(impl_->mutex);
    // The rate is also stored in options, so a machine made at the next power-on starts with it.
    // lastSeen dates the change.
    impl_->options.cupRate = tenthsPerSecond;
    impl_->machine->setCupRate(tenthsPerSecond, impl_->lastSeen);
}

void Controller::setEndStopFields(bool on) {
    std::lock_guard lock(impl_->mutex);
    impl_->options.endStopFields = on;
}

void Controller::injectFault(ControllerFault fault) {
    std::lock_guard lock(impl_->mutex);
    switch (fault) {
    case ControllerFault::NoEcho:
        impl_->noEcho = true;
        break;
    case ControllerFault::LoseCharacter:
        impl_->loseNextEcho = true;
        break;
    case ControllerFault::Garbage: {
        std::string garbage;
        // Each byte is drawn from uniform(0, 254). A draw at or above CR's value moves up by one,
        // so CR never occurs. The draws happen even while off, but the bytes are queued only while
        // powered.
        for (int n = impl_->source.uniform(3, 8); n > 0; --n) {
            const int byte = impl_->source.uniform(0, 254);
            garbage += static_cast<char>(byte >= kCarriageReturn ? byte + 1 : byte);
        }
        if (impl_->powered) {
            impl_->output.push(impl_->lastSeen, std::move(garbage));
        }
        break;
    }
    case ControllerFault::LateAnswer:
        impl_->lateNextAnswer = true;
        break;
    case ControllerFault::PartialAnswer:
        impl_->partialNextAnswer = true;
        break;
    }
}

void Controller::clearFaults() {
    std::lock_guard lock(impl_->mutex);
    // Garbage already queued stays, and the answer hold is not touched.
    impl_->noEcho = false;
    impl_->loseNextEcho = false;
    impl_->lateNextAnswer = false;
    impl_->partialNextAnswer = false;
}

void Controller::holdAnswer(std::string command) {
    std::lock_guard lock(impl_->mutex);
    // Replaces an earlier hold that has not fired yet.
    impl_->holdFor = std::move(command);
}

void Controller::releaseAnswer() {
    std::lock_guard lock(impl_->mutex);
    impl_->holdFor.reset();
    impl_->output.release();
}

bool Controller::holdingAnswer() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->output.holding();
}

bool Controller::powered() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->powered;
}

char Controller::state() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->machine->state();
}

int Controller::programNumber() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->machine->programNumber();
}

std::string Controller::configuration() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->configuration;
}

bool Controller::alarmOutput() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->alarm;
}

namespace {

// Lines and calibres count from 1. Only the line is shifted to count from 0 for the totals; the
// calibre is passed unchanged.
bool isTotalsCell(int line, int calibre) {
    return line >= 1 && line <= kLines && calibre >= 1 && calibre <= kCalibres;
}

} // namespace

long long Controller::runningTotal(int line, int calibre) const {
    std::lock_guard lock(impl_->mutex);
    return isTotalsCell(line, calibre) ? impl_->machine->running().weight(line - 1, calibre) : 0;
}

long long Controller::lotTotal(int line, int calibre) const {
    std::lock_guard lock(impl_->mutex);
    return isTotalsCell(line, calibre) ? impl_->machine->lot().weight(line - 1, calibre) : 0;
}

long long Controller::gramsGraded() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->machine->gramsGraded();
}

// Letters other than 'V' and 'v' read 0.
int Controller::zeroings(char letter) const {
    std::lock_guard lock(impl_->mutex);
    switch (letter) {
    case 'V':
        return impl_->runningZeroings;
    case 'v':
        return impl_->lotZeroings;
    default:
        return 0;
    }
}

} // namespace sim
