#pragma once

#include <chrono>
#include <cstddef>
#include <string>

// The four operations every protocol of the machine link needs from a serial line. The real
// line is cPort; tests and the simulator put other byte streams behind the same contract.
class IPort {
public:
    // Largest number of bytes moved by one Write or Read.
    static constexpr std::size_t kBufferSize = 600;

    virtual ~IPort() = default;

    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Sends at most the first kBufferSize bytes in one write; true only if all of them went out.
    // An empty text writes nothing and succeeds.
    virtual bool Write(const std::string& text) = 0;
    // Clears out, reads once what arrived within about maxCount + 1 ms, and is true when at
    // least one byte came. Never spins: it waits in the operating system.
    virtual bool Read(std::string& out, int maxCount) = 0;
    // Waits, without spinning, until bytes are there to read or the limit passes. Exchanges call
    // it between reads while they wait for an echo or an answer. A stream that delivers at once
    // needs no wait (the default), as Read waits its own millisecond.
    virtual void AwaitInput(std::chrono::milliseconds /*limit*/) {}
    // False only when nothing is there to read now, told without waiting, so that a caller with
    // nothing to wait for need not spend a read's wait to find out. A stream that cannot tell
    // says true (the default): the read then finds out.
    virtual bool InputPending() { return true; }
    // True once the line can carry nothing more (never opened, hung up, unplugged, or closed
    // under a running exchange), so that nobody waits out a time-out on it.
    virtual bool LineLost() const { return false; }

    // What is there to read now, in one read of up to kBufferSize bytes, without the read's own
    // wait when nothing is: each such wait wakes the reading thread for nothing. True when bytes
    // came.
    bool ReadPending(std::string& out) {
        return InputPending() && Read(out, static_cast<int>(kBufferSize));
    }
};
