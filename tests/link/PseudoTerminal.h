#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

// The device end of a pseudo-terminal pair: what a serial cable's far end would be. The program
// end is reached through devicePath(), opened like any serial device.
class PseudoTerminal {
public:
    PseudoTerminal()
        : fd_(::posix_openpt(O_RDWR | O_NOCTTY)) {
        if (fd_ < 0 || ::grantpt(fd_) != 0 || ::unlockpt(fd_) != 0) {
            throw std::runtime_error("no pseudo-terminal available");
        }
        path_ = ::ptsname(fd_);
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& devicePath() const { return path_; }

    // The far end goes away, as an unplugged cable's device would.
    void hangUp() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    // The line settings the program end has made.
    termios lineSettings() const {
        termios settings{};
        ::tcgetattr(fd_, &settings);
        return settings;
    }

    bool send(const std::string& bytes) {
        return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Everything received until the line stays quiet for the given time.
    std::string receive(int quietMs = 100) {
        std::string got;
        char buffer[256];
        pollfd p{fd_, POLLIN, 0};
        while (::poll(&p, 1, quietMs) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

private:
    int fd_;
    std::string path_;
};
