#include "Controller.h"

#include <mutex>

namespace sim {

struct Controller::Impl {
    explicit Impl(Options o)
        : options(std::move(o)) {}
    Options options;
    mutable std::mutex mutex;
};

Controller::Controller()
    : Controller(Options{}) {}
Controller::Controller(Options options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}
Controller::~Controller() = default;

void Controller::receive(std::string_view, Clock::time_point) {}
void Controller::advance(Clock::time_point) {}
std::string Controller::takeOutput(Clock::time_point) {
    return {};
}

void Controller::setPowered(bool) {}
void Controller::endLot() {}
void Controller::setBoard(int, std::string) {}
void Controller::setCupRate(int) {}
void Controller::setEndStopFields(bool) {}
void Controller::injectFault(ControllerFault) {}
void Controller::clearFaults() {}

bool Controller::powered() const {
    return true;
}
char Controller::state() const {
    return '0';
}
int Controller::programNumber() const {
    return 0;
}
std::string Controller::configuration() const {
    return {};
}
bool Controller::alarmOutput() const {
    return false;
}
long long Controller::runningTotal(int, int) const {
    return 0;
}
long long Controller::lotTotal(int, int) const {
    return 0;
}
long long Controller::gramsGraded() const {
    return 0;
}

} // namespace sim
