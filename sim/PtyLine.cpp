/*
 * Opens a pseudo-terminal pair and holds three descriptors: the non-blocking master as the device
 * end, the raw-configured terminal kept open, and an inotify watch for closes of the terminal
 * path. When the watch becomes readable, terminalClosed drains its events and clears exclusive
 * mode.
 */
#include "PtyLine.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void makeRaw(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0) {
        fail("tcgetattr on the pseudo-terminal");
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    // With VMIN and VTIME at 0, reads on the terminal return at once with whatever is there.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &settings) != 0) {
        fail("tcsetattr on the pseudo-terminal");
    }
}

} // namespace

PtyLine::PtyLine() {
    device_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (device_ < 0) {
        fail("posix_openpt");
    }
    // On any failure the descriptors opened so far are closed before the exception continues,
    // because a constructor that throws gets no destructor call.
    try {
        if (grantpt(device_) != 0 || unlockpt(device_) != 0) {
            fail("unlocking the pseudo-terminal");
        }
        char name[128];
        if (ptsname_r(device_, name, sizeof name) != 0) {
            fail("ptsname_r");
        }
        terminalPath_ = name;
        keepOpen_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (keepOpen_ < 0) {
            fail("opening the pseudo-terminal");
        }
        makeRaw(keepOpen_);
        closeWatch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (closeWatch_ < 0 || inotify_add_watch(closeWatch_, name, IN_CLOSE) < 0) {
            fail("watching the pseudo-terminal");
        }
        const int flags = fcntl(device_, F_GETFL);
        if (flags < 0 || fcntl(device_, F_SETFL, flags | O_NONBLOCK) != 0) {
            fail("fcntl on the pseudo-terminal");
        }
    } catch (...) {
        for (const int fd : {closeWatch_, keepOpen_}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        close(device_);
        throw;
    }
}

PtyLine::~PtyLine() {
    close(closeWatch_);
    close(keepOpen_);
    close(device_);
}

void PtyLine::terminalClosed() {
    // Only that a close happened matters, not how many or which.
    alignas(inotify_event) char events[4096];
    while (read(closeWatch_, events, sizeof events) > 0) {
    }
    // Clearing exclusive mode through the descriptor held here lets the program's next open of the
    // terminal succeed.
    ioctl(keepOpen_, TIOCNXCL);
}

} // namespace sim
