#pragma once

#include "ControlChannel.h"
#include "LineLink.h"
#include "LineRunner.h"
#include "PtyLine.h"

#include <array>
#include <memory>
#include <mutex>

namespace sim {

// COM numbers of the three devices; 0 leaves a device off the lines.
struct PortNumbers {
    int controller = 1;
    int scanner = 2;
    int reject = 3;
};

struct LineSpeeds {
    int controller = 19200;
    int others = 9600;
};

// Puts each device of the machine on a pseudo-terminal published as its COM port, and runs it
// there until this object goes, which removes the links again. A line can be unplugged (closed,
// its link removed) and plugged in again on a fresh pseudo-terminal.
class LineSet : public LinePlugs {
public:
    // With pacing off the lines carry bytes at once, whatever the speeds.
    LineSet(Machine& machine, PortNumbers ports, LineSpeeds speeds, bool pacing);

    // The published links, one line of text each.
    std::string describe() const;

    bool unplug(DeviceLine line) override;
    bool plug(DeviceLine line) override;

private:
    struct Line {
        Line(int comNumber, Device& device, std::mutex& mutex, int baud)
            : link(comNumber, pty.terminalPath())
            , runner(device, mutex, pty, baud) {}

        PtyLine pty;
        LineLink link;
        LineRunner runner;
    };

    // Where a device goes when it is plugged in; line is empty while it is unplugged.
    struct Socket {
        const char* name;
        int comNumber;
        Device* device;
        int baud;
        std::unique_ptr<Line> line;
    };

    Socket& socket(DeviceLine line) { return sockets_[static_cast<std::size_t>(line)]; }

    std::mutex& deviceMutex_;
    mutable std::mutex mutex_;
    std::array<Socket, 3> sockets_;
};

} // namespace sim
