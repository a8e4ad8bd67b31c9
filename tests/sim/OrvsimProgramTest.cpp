/*
 * Runs the orvsim program as a child process and checks it only from outside. RunningSimulator
 * spawns it with standard input on a pipe and standard output discarded, so commands go in as
 * lines. Results come back through the COM links, the reject station's answers and an optional
 * Unix control socket. One test stops it by "quit", SIGTERM and SIGINT in turn and expects exit
 * status 0 with all three links removed. The socket tests check that a second instance cannot take
 * over the socket path, and that a client leaving its replies unread is dropped rather than
 * stalling others.
 */
#include "SimulatedMachine.h"
#include "clPellix.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so the child inherits this process's environment, including the
// XDG_CONFIG_HOME that TemporaryConfigHome set, and publishes its links where the test looks.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// orvsim started as a child process with its standard input on a pipe.
class RunningSimulator {
public:
    explicit RunningSimulator(std::vector<std::string> options = {}) {
        int input[2];
        if (pipe(input) != 0) {
            throw std::runtime_error("pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The pipe's read end becomes the child's standard input.
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        // The child must not hold the write end, or its input would never reach end of file.
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // The program path becomes argv[0] and --no-pacing always comes first, ahead of the
        // caller's options.
        options.insert(options.begin(), {ORVSIM_PROGRAM, "--no-pacing"});
        std::vector<char*> argv;
        // argv points into the strings of options, which must outlive the posix_spawn call below.
        for (std::string& option : options) {
            argv.push_back(option.data());
        }
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&pid_, ORVSIM_PROGRAM, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent keeps only the write end.
        close(input[0]);
        input_ = input[1];
        if (spawned != 0) {
            close(input_);
            throw std::runtime_error("cannot start " ORVSIM_PROGRAM);
        }
    }
    // Only a child not yet reaped by exitStatus is killed, and waitpid reaps it so no zombie stays
    // behind.
    ~RunningSimulator() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(input_);
    }
    RunningSimulator(const RunningSimulator&) = delete;
    RunningSimulator& operator=(const RunningSimulator&) = delete;

    bool command(const std::string& line) {
        const std::string text = line + "\n";
        // True only when the whole line went out in one write.
        return write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    void signal(int number) { kill(pid_, number); }
    // The exit status, or -1 when it did not end in time.
    int exitStatus() {
        int status = 0;
        // Polls 500 times at 10 ms, about five seconds. A death by signal reports 128 plus its
        // number, so SIGTERM gives 143. Once reaped, pid_ is -1 and the destructor kills nothing.
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
};

// True when each of COM1 to COM3 is a symlink (present) or none is (absent). symlink_status looks
// at the link itself, so a dangling link still counts.
bool linksPresent(const std::string& folder, bool present) {
    for (const char* port : {"COM1", "COM2", "COM3"}) {
        const auto status = std::filesystem::symlink_status(folder + "/" + port);
        if (std::filesystem::is_symlink(status) != present) {
            return false;
        }
    }
    return true;
}

TEST(OrvsimProgramTest, TakesCommandsAndRemovesItsLinksHoweverItIsStopped) {
    const struct {
        const char* name;
        std::function<void(RunningSimulator&)> stop;
    } stops[] = {
        {"quit", [](RunningSimulator& s) { s.command("quit"); }},
        {"SIGTERM", [](RunningSimulator& s) { s.signal(SIGTERM); }},
        {"SIGINT", [](RunningSimulator& s) { s.signal(SIGINT); }},
    };
    for (const auto& stop : stops) {
        // Each round gets a fresh config home and simulator, so links left by one round cannot
        // satisfy the next.
        const TemporaryConfigHome home;
        const std::string ports = home.folder() + "/Quarvel/ports";
        RunningSimulator simulator;
        ASSERT_TRUE(waitFor([&] { return linksPresent(ports, true); })) << stop.name;

        RecordingMessenger messenger;
        cPellix station{3, 9600, messenger};
        ASSERT_TRUE(station.Open());
        ASSERT_TRUE(simulator.command("reject error 5"));
        // The command travels through the pipe asynchronously, so the test polls until a request
        // fails.
        ASSERT_TRUE(waitFor([&] { return station.StationDecimals() == -1; })) << stop.name;
        EXPECT_TRUE(station.ErrorFlags()[5]) << stop.name;
        // The port is closed before stopping, so the links are removed while no one holds the
        // line.
        station.Close();

        stop.stop(simulator);
        EXPECT_EQ(simulator.exitStatus(), 0) << stop.name;
        EXPECT_TRUE(linksPresent(ports, false)) << stop.name;
    }
}

// Connects to the control socket once it is there.
int connectTo(const std::string& path) {
    // The zeroed address keeps a terminator because at most sizeof sun_path - 1 bytes are copied.
    // connect is retried until the server socket exists, and -1 is returned if it never does.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = waitFor([&] {
        return connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    });
    if (!connected) {
        close(fd);
        return -1;
    }
    return fd;
}

// What arrives on the socket until the text holds the marker.
std::string readUntil(int fd, const std::string& marker) {
    // Reads without blocking on each poll. If the marker never comes, the text collected so far is
    // still returned, so callers check its contents.
    std::string text;
    waitFor([&] {
        char buffer[512];
        const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text.find(marker) != std::string::npos;
    });
    return text;
}

TEST(OrvsimProgramTest, ControlSocketTakesCommandsAndIsNotStolen) {
    const TemporaryConfigHome home;
    const std::string socketPath = home.folder() + "/control";
    RunningSimulator simulator({"--socket", socketPath});
    const int client = connectTo(socketPath);
    ASSERT_GE(client, 0);
    const std::string commands = "rate 55\nstatus\nfly\n";
    ASSERT_EQ(send(client, commands.data(), commands.size(), 0),
              static_cast<ssize_t>(commands.size()));
    const std::string replies = readUntil(client, "unknown command");
    // rfind at position 0 tests that the replies begin with "ok" for rate and then the status
    // text.
    EXPECT_EQ(replies.rfind("ok\ncontroller: on, state 0", 0), 0u) << replies;
    EXPECT_NE(replies.find("unknown command \"fly\""), std::string::npos) << replies;

    // The second instance finds the socket path taken and exits with 1 before publishing its COM7
    // link.
    RunningSimulator intruder({"--socket", socketPath, "--controller-port", "7"});
    EXPECT_EQ(intruder.exitStatus(), 1);
    EXPECT_FALSE(std::filesystem::exists(home.folder() + "/Quarvel/ports/COM7"));
    close(client);
    simulator.command("quit");
    EXPECT_EQ(simulator.exitStatus(), 0);
    // The first simulator removes its socket file when it quits.
    EXPECT_FALSE(std::filesystem::exists(socketPath));
}

TEST(OrvsimProgramTest, ControlSocketDropsAClientThatLeavesItsRepliesUnread) {
    const TemporaryConfigHome home;
    const std::string socketPath = home.folder() + "/control";
    RunningSimulator simulator({"--socket", socketPath});
    const int silent = connectTo(socketPath);
    ASSERT_GE(silent, 0);
    // Far more help text than a socket buffer holds, asked for and never read.
    std::string requests;
    // 4000 help requests make 20000 bytes of requests, whose replies the client never reads.
    for (int i = 0; i < 4000; ++i) {
        requests += "help\n";
    }
    // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE in the test.
    send(silent, requests.data(), requests.size(), MSG_NOSIGNAL);

    const int other = connectTo(socketPath);
    ASSERT_GE(other, 0);
    const std::string status = "status\n";
    ASSERT_EQ(send(other, status.data(), status.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(status.size()));
    EXPECT_NE(readUntil(other, "reject station:").find("reject station:"), std::string::npos)
        << "the command loop waits for a client that does not read";
    // recv returning 0 means the simulator closed this connection.
    EXPECT_TRUE(waitFor([&] {
        char buffer[4096];
        return recv(silent, buffer, sizeof buffer, MSG_DONTWAIT) == 0;
    })) << "the silent client is still served";
    close(other);
    close(silent);
}

} // namespace
