/*
 * Owns the three device sockets. plug builds a pseudo-terminal, its COM link and a runner thread
 * for a socket, and unplug destroys them. mutex_ serialises both against describe. Every runner
 * locks the machine's mutex around device calls.
 */
#include "LineSet.h"

namespace sim {

LineSet::LineSet(Machine& machine, PortNumbers ports, LineSpeeds speeds, bool pacing)
    : deviceMutex_(machine.mutex)
    , sockets_{{{"controller", ports.controller, &machine.controller,
                 pacing ? speeds.controller : 0, nullptr},
                {"scanner", ports.scanner, &machine.scanner, pacing ? speeds.others : 0, nullptr},
                {"reject station", ports.reject, &machine.reject, pacing ? speeds.others : 0,
                 nullptr}}} {
    for (const DeviceLine line : {DeviceLine::Controller, DeviceLine::Scanner, DeviceLine::Reject})
        plug(line);
}

bool LineSet::plug(DeviceLine line) {
    std::lock_guard lock(mutex_);
    Socket& s = socket(line);
    // A zero COM number keeps the device off the lines. Plugging a socket that already has a line
    // changes nothing and returns false.
    if (s.comNumber == 0 || s.line) {
        return false;
    }
    // Line builds the terminal first and then the link and runner that use it. Destruction runs in
    // reverse, so reset stops the runner thread before the link and terminal go.
    s.line = std::make_unique<Line>(s.comNumber, *s.device, deviceMutex_, s.baud);
    return true;
}

bool LineSet::unplug(DeviceLine line) {
    std::lock_guard lock(mutex_);
    Socket& s = socket(line);
    if (!s.line) {
        return false;
    }
    s.line.reset();
    return true;
}

std::string LineSet::describe() const {
    std::lock_guard lock(mutex_);
    std::string text;
    for (const Socket& s : sockets_) {
        if (s.line) {
            text += std::string(s.name) + ": " + s.line->link.path() + " -> " +
                    s.line->pty.terminalPath() + "\n";
        }
    }
    return text;
}

} // namespace sim
