#pragma once

#include <string>

namespace sim {

// A local stream socket on which the control channel takes commands, open to this user only.
// A socket file left behind by a simulator that was killed is replaced; a socket some live
// simulator still listens on, or any other file at the path, is left alone and reported
// (std::runtime_error with a clear text). The file goes when this object goes.
class ControlChannelSocket {
public:
    explicit ControlChannelSocket(std::string path);
    ~ControlChannelSocket();
    ControlChannelSocket(const ControlChannelSocket&) = delete;
    ControlChannelSocket& operator=(const ControlChannelSocket&) = delete;

    // The listening socket; accept4 on it gives one client.
    int fd() const { return fd_; }

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace sim
