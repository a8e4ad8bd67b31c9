// orvsim: the grading machine's controller, barcode scanner and reject station on
// pseudo-terminals published as COM ports, driven from standard input or a local socket.
#include "ControlChannel.h"
#include "ControlChannelOptions.h"
#include "ControlChannelSocket.h"
#include "ControlLines.h"
#include "DemoScan.h"
#include "LineSet.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFollowEveryMs = 200;
constexpr std::size_t kLongestCommand = 4096;
// Long enough for the first totals to show before the code joins the barcode list.
constexpr std::chrono::seconds kDemoScanDelay{5};

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    const ssize_t written = write(signalPipe[1], &byte, 1);
    (void)written; // a full pipe already holds a wake-up
}

void handleStopSignals() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

// False when the reply could not be handed over whole: the reader went away or, on a socket
// client (which is non-blocking), left so many replies unread that waiting for it would stall
// the devices' commands from everybody else.
bool writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A source of command lines: standard input or one socket client.
struct Peer {
    int in;
    int out;
    sim::ControlLines lines{kLongestCommand};
};

// Reads what the peer sent and runs every complete line. False when the peer is gone or does
// not take its replies.
bool serve(Peer& peer, sim::ControlChannel& channel, bool& quit) {
    char buffer[1024];
    const ssize_t n = read(peer.in, buffer, sizeof buffer);
    if (n <= 0) {
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
    for (const sim::ControlLines::Line& line :
         peer.lines.take(std::string_view(buffer, static_cast<std::size_t>(n)))) {
        const sim::ControlChannel::Reply reply =
            line.dropped ? sim::ControlChannel::Reply{"command too long, dropped\n"}
                         : channel.handle(line.text);
        quit = quit || reply.quit;
        if (!writeAll(peer.out, reply.text)) {
            return false;
        }
    }
    return true;
}

int run(const sim::SimulatorOptions& options) {
    handleStopSignals();
    sim::Machine machine(options.controller, options.reject);
    std::unique_ptr<sim::ControlChannelSocket> socket;
    if (!options.socketPath.empty()) {
        socket = std::make_unique<sim::ControlChannelSocket>(options.socketPath);
    }
    // After the socket, so that a simulator refused its socket leaves the ports of the running one.
    sim::LineSet lines(machine, options.ports, options.speeds, options.pacing);
    sim::ControlChannel channel(machine);
    channel.setPlugs(&lines);
    std::optional<sim::DemoScan> demo;
    if (options.demo) {
        demo.emplace(machine, kDemoScanDelay);
    }
    const std::string demoNote =
        options.demo
            ? std::string("Demo: the scanner reads ") + sim::DemoScan::kCode + " " +
                  std::to_string(kDemoScanDelay.count()) + " s after the machine begins to work.\n"
            : std::string();
    std::printf("orvsim running%s\n%s%sType help for the commands.\n",
                options.pacing ? "" : " without pacing", lines.describe().c_str(),
                demoNote.c_str());
    std::fflush(stdout);

    std::vector<Peer> peers{{STDIN_FILENO, STDOUT_FILENO}};
    bool quit = false;
    while (!quit) {
        std::vector<pollfd> fds{{signalPipe[0], POLLIN, 0}};
        fds.push_back({socket ? socket->fd() : -1, POLLIN, 0});
        for (const Peer& peer : peers) {
            fds.push_back({peer.in, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), kFollowEveryMs) < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (fds[0].revents != 0) {
            break;
        }
        std::vector<Peer> remaining;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            Peer& peer = peers[i];
            const bool open = fds[i + 2].revents == 0 || serve(peer, channel, quit);
            if (open) {
                remaining.push_back(std::move(peer));
            } else if (peer.in != STDIN_FILENO) {
                close(peer.in); // standard input at its end: keep running until stopped
            }
        }
        peers = std::move(remaining);
        if (socket && fds[1].revents != 0) {
            const int client =
                accept4(socket->fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client >= 0) {
                peers.push_back({client, client});
            }
        }
        channel.followMachine();
        if (demo) {
            demo->follow(sim::Clock::now());
        }
    }
    for (const Peer& peer : peers) {
        if (peer.in != STDIN_FILENO) {
            close(peer.in);
        }
    }
    std::printf("orvsim stopped, links removed\n");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const sim::ParsedOptions parsed = sim::parseCommandLine(argc, argv);
    if (parsed.help) {
        std::fputs(sim::commandLineHelp(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "orvsim: %s\n%s", parsed.error.c_str(), sim::commandLineHelp());
        return 2;
    }
    try {
        return run(*parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvsim: %s\n", e.what());
        return 1;
    }
}
