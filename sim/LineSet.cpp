#include "LineSet.h"

namespace sim {

LineSet::LineSet(Machine& machine, PortNumbers ports, LineSpeeds speeds, bool pacing) {
    add("controller", ports.controller, machine.controller, machine.mutex,
        pacing ? speeds.controller : 0);
    add("scanner", ports.scanner, machine.scanner, machine.mutex, pacing ? speeds.others : 0);
    add("reject station", ports.reject, machine.reject, machine.mutex, pacing ? speeds.others : 0);
}

void LineSet::add(const char* name, int comNumber, Device& device, std::mutex& mutex, int baud) {
    if (comNumber == 0) {
        return;
    }
    lines_.push_back(std::make_unique<Line>(name, comNumber, device, mutex, baud));
}

std::string LineSet::describe() const {
    std::string text;
    for (const auto& line : lines_) {
        text += line->name + ": " + line->link.path() + " -> " + line->pty.terminalPath() + "\n";
    }
    return text;
}

} // namespace sim
