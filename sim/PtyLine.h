#pragma once

#include <string>

namespace sim {

// A pseudo-terminal whose master end is the device's end of a serial line; the program opens the
// terminal at terminalPath() as if it were the port. The line is raw from the start, so nothing
// the device sends is echoed or translated before the program configures its end, and a terminal
// descriptor stays open here so that the device end does not read EIO while no program holds the
// port. Throws std::system_error when the system has no pseudo-terminal to give.
class PtyLine {
public:
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    // The device end: non-blocking, read and written by the line's runner.
    int deviceFd() const { return device_; }
    // Readable when a program closed the terminal; then call terminalClosed().
    int closeWatchFd() const { return closeWatch_; }
    // A pseudo-terminal keeps the exclusive use a program asked for (TIOCEXCL) after that
    // program closed it, so the next start of the program would find its port busy. A serial
    // port forgets it with its last close; so does this line.
    void terminalClosed();
    const std::string& terminalPath() const { return terminalPath_; }

private:
    int device_ = -1;
    int keepOpen_ = -1;
    int closeWatch_ = -1;
    std::string terminalPath_;
};

} // namespace sim
