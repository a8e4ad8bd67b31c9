#pragma once

#include "IPort.h"

#include <atomic>
#include <string>

// One serial line (COM n) on POSIX termios: exclusive, raw 8N1, no flow control. A read waits
// about 1 ms in the operating system for the first byte, then takes what the driver holds;
// nothing here retries or frames.
class cPort : public IPort {
public:
    cPort(int portNumber, int baud);
    ~cPort() override;
    cPort(const cPort&) = delete;
    cPort& operator=(const cPort&) = delete;

    bool Open() override;
    void Close() override;
    bool Write(const std::string& text) override;
    bool Read(std::string& out, int maxCount) override;
    void AwaitInput(std::chrono::milliseconds limit) override;
    // Also true on a line that hung up, so that the read that follows finds it lost.
    bool InputPending() override;
    // Not open, or the line hung up or failed under a read or write (an unplugged adapter, a
    // device end that closed): it stays lost until the next Open.
    bool LineLost() const override { return fd_ < 0 || lost_; }

    bool IsOpen() const { return fd_ >= 0; }
    int PortNumber() const { return portNumber_; }

private:
    int portNumber_;
    int baud_;
    int fd_ = -1;
    std::atomic<bool> lost_{false};
};
