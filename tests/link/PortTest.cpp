#include "ComPorts.h"
#include "clPort.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value)
        : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A pseudo-terminal pair standing in for the device at the other end of a serial cable, and a
// ports folder under a private XDG_CONFIG_HOME whose COMn links point at it.
class PortTest : public ::testing::Test {
protected:
    void SetUp() override {
        device_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(device_, 0);
        ASSERT_EQ(::grantpt(device_), 0);
        ASSERT_EQ(::unlockpt(device_), 0);
        portPath_ = ::ptsname(device_);
        char dir[] = "/tmp/orv-port-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        configHome_ = dir;
        env_.emplace("XDG_CONFIG_HOME", configHome_);
        fs::create_directories(configHome_ + "/Quarvel/ports");
    }

    void TearDown() override {
        ::close(device_);
        fs::remove_all(configHome_);
    }

    void linkCom(int number) {
        fs::create_symlink(portPath_, comPortsFolder() + "/COM" + std::to_string(number));
    }

    void deviceSends(const std::string& bytes) {
        ASSERT_EQ(::write(device_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // Everything the device receives until the line stays quiet for 100 ms.
    std::string deviceReceives() {
        std::string got;
        char buffer[256];
        pollfd p{device_, POLLIN, 0};
        while (::poll(&p, 1, 100) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(device_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }

    int device_ = -1;
    std::string portPath_;
    std::string configHome_;
    std::optional<ScopedEnv> env_;
};

TEST_F(PortTest, DevicePathFollowsThePortsFolderElseTheSerialDevice) {
    linkCom(3);
    EXPECT_EQ(comDevicePath(3), configHome_ + "/Quarvel/ports/COM3");
    EXPECT_EQ(comDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(comDevicePath(12), "/dev/ttyS11");
    for (int number : {0, -1, 100, 255}) {
        EXPECT_EQ(comDevicePath(number), std::nullopt) << number;
    }
    ScopedEnv noXdg("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnv home("HOME", configHome_);
    EXPECT_EQ(comPortsFolder(), configHome_ + "/.config/Quarvel/ports");
}

TEST_F(PortTest, OpensByComNumberAsARawLine) {
    linkCom(7);
    cPort port(7, 19200);
    ASSERT_TRUE(port.Open()); // a pseudo-terminal has no modem lines to raise

    // Bytes pass unchanged both ways: no CR/LF translation, no echo.
    const std::string bytes = "A0\r\n\x1b\x7f";
    EXPECT_TRUE(port.Write(bytes));
    EXPECT_EQ(deviceReceives(), bytes);
    deviceSends(bytes);
    std::string got;
    ASSERT_TRUE(port.Read(got, 600));
    EXPECT_EQ(got, bytes);
    EXPECT_EQ(deviceReceives(), "");
}

TEST_F(PortTest, WriteSendsAtMostOneBufferAndEmptyTextSucceeds) {
    linkCom(7);
    cPort port(7, 9600);
    ASSERT_TRUE(port.Open());
    EXPECT_TRUE(port.Write(std::string(700, 'x')));
    EXPECT_EQ(deviceReceives(), std::string(600, 'x'));
    EXPECT_TRUE(port.Write(""));
    EXPECT_EQ(deviceReceives(), "");
}

TEST_F(PortTest, ReadReturnsOnlyWhatArrived) {
    linkCom(7);
    cPort port(7, 9600);
    ASSERT_TRUE(port.Open());
    std::string got = "stale";
    EXPECT_FALSE(port.Read(got, 600));
    EXPECT_EQ(got, "");

    deviceSends("12");
    ASSERT_TRUE(port.Read(got, 600));
    EXPECT_EQ(got, "12");
    deviceSends("345\r");
    ASSERT_TRUE(port.Read(got, 2));
    EXPECT_EQ(got, "34");
    ASSERT_TRUE(port.Read(got, 600));
    EXPECT_EQ(got, "5\r");
}

TEST_F(PortTest, OnlyOneOpenerAtATime) {
    linkCom(7);
    cPort first(7, 9600);
    cPort second(7, 9600);
    ASSERT_TRUE(first.Open());
    EXPECT_FALSE(second.Open());
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_TRUE(second.Open()) << "Close must release the line";
}

TEST_F(PortTest, NumbersOutsideOneTo99OpenNothing) {
    for (int number : {0, 100, 255}) {
        linkCom(number);
        cPort port(number, 9600);
        EXPECT_FALSE(port.Open()) << number;
    }
    linkCom(7);
    cPort port(7, 9600);
    EXPECT_TRUE(port.Open()) << "the refused numbers must not have touched the line";
}

TEST_F(PortTest, ClosedPortNeitherReadsNorWrites) {
    cPort port(98, 9600); // no link, and no /dev/ttyS97 on a test machine
    EXPECT_FALSE(port.Open());
    std::string got;
    EXPECT_FALSE(port.Read(got, 10));
    EXPECT_FALSE(port.Write("x"));
}

} // namespace
