#pragma once

#include "IPort.h"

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

    bool IsOpen() const { return fd_ >= 0; }
    int PortNumber() const { return portNumber_; }

private:
    int portNumber_;
    int baud_;
    int fd_ = -1;
};
