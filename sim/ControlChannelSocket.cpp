/*
 * Opens the listening end of the control channel on a Unix-domain path. The path must fit a
 * sockaddr_un. A file already at the path is removed only if it is a socket that nobody answers
 * on. The socket is bound under a umask that keeps other users out, and then it listens. The
 * destructor closes the descriptor and unlinks the file.
 */
#include "ControlChannelSocket.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace sim {

namespace {

constexpr int kPendingClients = 4;

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating NUL, which the memcpy copies as well. An empty
    // path is refused.
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        throw std::runtime_error("not a usable socket path: \"" + path + "\"");
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool someoneListens(const sockaddr_un& address) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Only a successful connect counts as a live listener. A failed connect, or a probe socket
    // that could not be made, counts as nobody.
    const bool answered = probe >= 0 && connect(probe, reinterpret_cast<const sockaddr*>(&address),
                                                sizeof address) == 0;
    if (probe >= 0) {
        close(probe);
    }
    return answered;
}

void removeStaleSocket(const std::string& path, const sockaddr_un& address) {
    struct stat info {};
    // When nothing exists at the path, it is left alone and bind creates the file.
    if (lstat(path.c_str(), &info) != 0) {
        return;
    }
    if (!S_ISSOCK(info.st_mode)) {
        throw std::runtime_error(path + " exists and is not a socket; not replacing it");
    }
    if (someoneListens(address)) {
        throw std::runtime_error("another simulator listens on " + path);
    }
    unlink(path.c_str());
}

} // namespace

ControlChannelSocket::ControlChannelSocket(std::string path)
    : path_(std::move(path)) {
    const sockaddr_un address = addressOf(path_);
    removeStaleSocket(path_, address);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Created without access for others from the first moment, not narrowed afterwards.
    const mode_t previous = umask(0077);
    const bool bound =
        fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(previous);
    if (!bound || listen(fd_, kPendingClients) != 0) {
        // errno is saved before close, which could overwrite it.
        const std::string reason = std::strerror(errno);
        if (fd_ >= 0) {
            close(fd_);
        }
        throw std::runtime_error("cannot listen on " + path_ + ": " + reason);
    }
}

ControlChannelSocket::~ControlChannelSocket() {
    close(fd_);
    unlink(path_.c_str());
}

} // namespace sim
