#pragma once

#include "ControlChannel.h"
#include "LineLink.h"
#include "LineRunner.h"
#include "PtyLine.h"

#include <memory>
#include <vector>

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
// there until this object goes, which removes the links again.
class LineSet {
public:
    // With pacing off the lines carry bytes at once, whatever the speeds.
    LineSet(Machine& machine, PortNumbers ports, LineSpeeds speeds, bool pacing);

    // The published links, one line of text each.
    std::string describe() const;

private:
    struct Line {
        Line(std::string lineName, int comNumber, Device& device, std::mutex& mutex, int baud)
            : name(std::move(lineName))
            , link(comNumber, pty.terminalPath())
            , runner(device, mutex, pty, baud) {}

        std::string name;
        PtyLine pty;
        LineLink link;
        LineRunner runner;
    };

    void add(const char* name, int comNumber, Device& device, std::mutex& mutex, int baud);

    std::vector<std::unique_ptr<Line>> lines_;
};

} // namespace sim
