#include "LineRunner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::size_t kReadChunk = 4096;
// What may wait to reach the device, about the buffer of a serial driver (two seconds at 19200
// baud). While it is full the runner stops reading, so the program's writes wait in the terminal
// as they would wait for a real line, instead of queueing hours of line time here.
constexpr std::size_t kMostQueuedIn = 4096;
// What a program that does not read may leave waiting beyond the terminal's own buffer; a serial
// line would lose the oldest bytes in its overrun as well.
constexpr std::size_t kMostUnwritten = 64 * 1024;

timespec toTimespec(Clock::duration wait) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    return timespec{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

void report(const char* what) {
    std::fprintf(stderr, "orvsim: line stopped, %s: %s\n", what, std::strerror(errno));
}

} // namespace

LineRunner::LineRunner(Device& device, std::mutex& deviceMutex, PtyLine& line, int baud)
    : device_(device)
    , deviceMutex_(deviceMutex)
    , line_(line)
    , fd_(line.deviceFd())
    , toDevice_(baud)
    , fromDevice_(baud) {
    thread_ = std::thread([this] { run(); });
}

LineRunner::~LineRunner() {
    // The thread wakes at least every kAdvanceEvery, so it sees the request at once.
    stopping_ = true;
    thread_.join();
}

void LineRunner::run() {
    // Characters are due every half millisecond at 19200 baud; the default timer slack of 50 us
    // would add a tenth of a character time to each.
    prctl(PR_SET_TIMERSLACK, 1UL);
    nextAdvance_ = Clock::now();
    while (!stopping_) {
        auto now = Clock::now();
        Clock::time_point wakeAt = nextAdvance_;
        for (const auto& due : {toDevice_.nextDue(), fromDevice_.nextDue()}) {
            if (due) {
                wakeAt = std::min(wakeAt, *due);
            }
        }
        const bool roomIn = toDevice_.queued() < kMostQueuedIn;
        pollfd fds[2] = {
            {fd_, static_cast<short>((roomIn ? POLLIN : 0) | (unwritten_.empty() ? 0 : POLLOUT)),
             0},
            {line_.closeWatchFd(), POLLIN, 0}};
        const pollfd& line = fds[0];
        const timespec wait = toTimespec(std::max(wakeAt - now, Clock::duration::zero()));
        if (ppoll(fds, 2, &wait, nullptr) < 0 && errno != EINTR) {
            report("poll");
            return;
        }
        if ((line.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            errno = EIO;
            report("line closed");
            return;
        }
        if (fds[1].revents != 0) {
            line_.terminalClosed();
        }
        now = Clock::now();
        if ((line.revents & POLLIN) != 0 && !readIncoming(now)) {
            return;
        }
        exchangeWithDevice(now);
        if (!writeOutgoing()) {
            return;
        }
    }
}

bool LineRunner::readIncoming(Clock::time_point now) {
    char buffer[kReadChunk];
    const std::size_t room = kMostQueuedIn - std::min(toDevice_.queued(), kMostQueuedIn);
    const ssize_t count = read(fd_, buffer, std::min(sizeof buffer, room));
    if (count < 0 && errno != EAGAIN && errno != EINTR) {
        report("read");
        return false;
    }
    if (count > 0) {
        toDevice_.push(std::string_view(buffer, static_cast<std::size_t>(count)), now);
    }
    return true;
}

void LineRunner::exchangeWithDevice(Clock::time_point now) {
    const std::string arrived = toDevice_.takeDue(now);
    std::string emitted;
    {
        std::lock_guard lock(deviceMutex_);
        if (!arrived.empty()) {
            device_.receive(arrived, now);
        }
        if (now >= nextAdvance_) {
            device_.advance(now);
            nextAdvance_ = now + kAdvanceEvery;
        }
        emitted = device_.takeOutput(now);
    }
    fromDevice_.push(emitted, now);
    unwritten_ += fromDevice_.takeDue(now);
    if (unwritten_.size() > kMostUnwritten) {
        unwritten_.erase(0, unwritten_.size() - kMostUnwritten);
    }
}

bool LineRunner::writeOutgoing() {
    if (unwritten_.empty()) {
        return true;
    }
    const ssize_t count = write(fd_, unwritten_.data(), unwritten_.size());
    if (count < 0) {
        if (errno == EAGAIN || errno == EINTR) {
            return true;
        }
        report("write");
        return false;
    }
    unwritten_.erase(0, static_cast<std::size_t>(count));
    return true;
}

} // namespace sim
