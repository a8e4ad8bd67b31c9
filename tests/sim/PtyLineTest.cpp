#include "PtyLine.h"
#include "LineLink.h"
#include "LineRunner.h"
#include "Scanner.h"
#include "SimulatedMachine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

// Exit code of a program that opens the terminal exclusively, checks that a second opener is
// refused, closes it and opens it again. Run as an ordinary user: the superuser ignores
// exclusive use.
int openCloseAndReopen(const char* path) {
    if (geteuid() == 0 && setuid(kNobody) != 0) {
        return 10;
    }
    const int first = open(path, O_RDWR | O_NOCTTY);
    if (first < 0 || ioctl(first, TIOCEXCL) != 0) {
        return 11;
    }
    const int intruder = open(path, O_RDWR | O_NOCTTY);
    if (intruder >= 0) {
        return 12;
    }
    close(first);
    for (int attempt = 0; attempt < 100; ++attempt) {
        usleep(2000);
        const int again = open(path, O_RDWR | O_NOCTTY);
        if (again >= 0) {
            close(again);
            return 0;
        }
    }
    return 13;
}

TEST(PtyLineTest, PortOpensAgainAfterAnExclusiveUserClosedIt) {
    sim::PtyLine line;
    sim::Scanner scanner;
    std::mutex mutex;
    const sim::LineRunner runner(scanner, mutex, line, 0);
    ASSERT_EQ(chmod(line.terminalPath().c_str(), 0666), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(openCloseAndReopen(line.terminalPath().c_str()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A device that only counts what reaches it.
class CountingDevice : public sim::Device {
public:
    void receive(std::string_view bytes, sim::Clock::time_point) override {
        received += bytes.size();
    }
    void advance(sim::Clock::time_point) override {}
    std::string takeOutput(sim::Clock::time_point) override { return {}; }

    std::atomic<std::size_t> received{0};
};

// Writes to the terminal without blocking for the given time, and returns how much it took.
std::size_t flood(int fd, std::chrono::milliseconds during) {
    const std::string chunk(64 * 1024, 'x');
    std::size_t accepted = 0;
    const auto end = std::chrono::steady_clock::now() + during;
    while (std::chrono::steady_clock::now() < end) {
        const ssize_t n = write(fd, chunk.data(), chunk.size());
        if (n > 0) {
            accepted += static_cast<std::size_t>(n);
        } else {
            pollfd writable{fd, POLLOUT, 0};
            poll(&writable, 1, 20);
        }
    }
    return accepted;
}

// A serial line carries 1 920 bytes a second at 19200 baud; a writer that floods it waits, as
// it would for a real line, instead of piling up hours of line time in the simulator.
TEST(LineRunnerTest, AFloodWaitsInTheTerminalInsteadOfQueueingWithoutEnd) {
    sim::PtyLine line;
    CountingDevice device;
    std::mutex mutex;
    const sim::LineRunner runner(device, mutex, line, 19200);
    const int fd = open(line.terminalPath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios mode{};
    ASSERT_EQ(tcgetattr(fd, &mode), 0);
    cfmakeraw(&mode);
    ASSERT_EQ(tcsetattr(fd, TCSANOW, &mode), 0);

    const std::size_t accepted = flood(fd, std::chrono::milliseconds(1500));
    EXPECT_LT(accepted, 512u * 1024) << "the line took far more than it can carry";
    EXPECT_GT(device.received.load(), 0u) << "the line still carries";
    close(fd);
}

TEST(LineLinkTest, PublishesReplacesStaleLinksAndCleansUp) {
    const TemporaryConfigHome home;
    const std::string folder = home.folder() + "/Quarvel/ports";
    EXPECT_EQ(sim::portsFolder(), folder);
    { const sim::LineLink stale(4, "/dev/pts/gone"); }
    std::filesystem::create_symlink("/dev/pts/gone", folder + "/COM4");
    {
        const sim::LineLink link(4, "/dev/null");
        EXPECT_EQ(std::filesystem::read_symlink(folder + "/COM4"), "/dev/null");
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder + "/COM4")));

    std::ofstream(folder + "/COM5") << "not a link";
    EXPECT_THROW(sim::LineLink(5, "/dev/null"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/COM5"));
    EXPECT_THROW(sim::LineLink(0, "/dev/null"), std::runtime_error);
    EXPECT_THROW(sim::LineLink(100, "/dev/null"), std::runtime_error);
}

TEST(LineLinkTest, LeavesALinkThatAnotherSimulatorTookOver) {
    const TemporaryConfigHome home;
    const std::string path = home.folder() + "/Quarvel/ports/COM6";
    {
        const sim::LineLink ours(6, "/dev/null");
        std::filesystem::remove(path);
        std::filesystem::create_symlink("/dev/zero", path);
    }
    EXPECT_EQ(std::filesystem::read_symlink(path), "/dev/zero");
}

} // namespace
