#include "clPort.h"

#include "ComPorts.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kFirstByteWait{1};

bool baudConstant(int baud, speed_t& speed) {
    struct Rate {
        int baud;
        speed_t speed;
    };
    static constexpr Rate kRates[] = {
        {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
        {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
    };
    const auto* rate = std::find_if(std::begin(kRates), std::end(kRates),
                                    [baud](const Rate& r) { return r.baud == baud; });
    if (rate == std::end(kRates)) {
        return false;
    }
    speed = rate->speed;
    return true;
}

// Raw 8N1: no parity, no flow control either way, no echo, no CR/LF translation; reads return
// at once with what is there (the waiting is done by poll).
bool configureLine(int fd, int baud) {
    speed_t speed;
    termios tio{};
    if (!baudConstant(baud, speed) || ::tcgetattr(fd, &tio) != 0) {
        return false;
    }
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | CRTSCTS | PARENB | CSIZE);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return ::cfsetispeed(&tio, speed) == 0 && ::cfsetospeed(&tio, speed) == 0 &&
           ::tcsetattr(fd, TCSANOW, &tio) == 0;
}

// A device without modem-control lines (a pseudo-terminal, some USB adapters) refuses the
// request; for it there is nothing to raise or lower, so the change counts as done.
bool changeModemLine(int fd, unsigned long request, int line) {
    return ::ioctl(fd, request, &line) == 0 || errno == ENOTTY || errno == EINVAL;
}

// Errors after which the line carries nothing more until it is opened again.
bool lineGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

// What poll saw on the line within the wait: 0 when nothing happened.
short waitReadable(int fd, std::chrono::milliseconds wait) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(wait.count())) > 0 ? p.revents : short{0};
}

bool hungUp(short events) {
    return (events & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

cPort::cPort(int portNumber, int baud)
    : portNumber_(portNumber)
    , baud_(baud) {}

cPort::~cPort() {
    Close();
}

bool cPort::Open() {
    if (IsOpen()) {
        return true;
    }
    const auto path = comDevicePath(portNumber_);
    if (!path) {
        return false;
    }
    const int fd = ::open(path->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // TIOCEXCL keeps other users out but not root; the lock keeps out any opener that asks.
    const bool ready = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ioctl(fd, TIOCEXCL) == 0 &&
                       configureLine(fd, baud_) && changeModemLine(fd, TIOCMBIS, TIOCM_DTR) &&
                       changeModemLine(fd, TIOCMBIS, TIOCM_RTS);
    if (!ready) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    lost_ = false;
    return true;
}

void cPort::Close() {
    if (!IsOpen()) {
        return;
    }
    // The handle is closed even when a line cannot be lowered: a port left open would stay
    // locked against every later Open until the program ends.
    changeModemLine(fd_, TIOCMBIC, TIOCM_RTS);
    changeModemLine(fd_, TIOCMBIC, TIOCM_DTR);
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

bool cPort::Write(const std::string& text) {
    const std::size_t count = std::min(text.size(), kBufferSize);
    if (count == 0) {
        return true;
    }
    if (!IsOpen()) {
        return false;
    }
    const ssize_t written = ::write(fd_, text.data(), count);
    if (written < 0 && lineGone(errno)) {
        lost_ = true;
    }
    return written == static_cast<ssize_t>(count);
}

void cPort::AwaitInput(std::chrono::milliseconds limit) {
    if (IsOpen() && !lost_) {
        waitReadable(fd_, limit);
    }
}

bool cPort::InputPending() {
    return IsOpen() && waitReadable(fd_, std::chrono::milliseconds(0)) != 0;
}

bool cPort::Read(std::string& out, int maxCount) {
    out.clear();
    const auto start = Clock::now();
    const auto wanted = static_cast<std::size_t>(std::clamp(maxCount, 1, int{kBufferSize}));
    // One short wait, then whatever the driver holds: a reader thread that reads in a loop must
    // notice a request to stop within milliseconds even while the controller streams.
    const short events = IsOpen() ? waitReadable(fd_, kFirstByteWait) : short{0};
    if ((events & POLLIN) != 0) {
        char buffer[kBufferSize];
        const ssize_t got = ::read(fd_, buffer, wanted);
        if (got > 0) {
            out.assign(buffer, static_cast<std::size_t>(got));
            return true;
        }
        if (got < 0 && lineGone(errno)) {
            lost_ = true;
        }
    }
    // Bytes that arrived before a hang-up are read first; only an empty hung-up line is lost.
    if (hungUp(events)) {
        lost_ = true;
    }
    // A closed or hung-up line answers poll at once; the caller still gets its 1 ms wait
    // instead of a loop that burns a core.
    std::this_thread::sleep_until(start + kFirstByteWait);
    return false;
}
