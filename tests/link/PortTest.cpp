/*
 * Tests cPort and the COM-number lookup against a pseudo-terminal standing in for the far device.
 * SetUp makes a temporary config home and points XDG_CONFIG_HOME at it through ScopedEnv. linkCom
 * then places COMn symlinks in the ports folder so that comDevicePath resolves a number to the
 * pseudo-terminal. The tests cover opening, line settings, read and write limits, exclusive use,
 * and detecting a lost line. TearDown removes the folder, and the fixture's ScopedEnv restores the
 * variable when the fixture is destroyed.
 */
#include "ComPorts.h"
#include "PseudoTerminal.h"
#include "WaitFor.h"
#include "clPort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
public:
    // The old value is captured before the change, so nesting works. The destructors restore in
    // reverse order, ending with the fixture's own ScopedEnv.
    ScopedEnv(const char* name, const std::optional<std::string>& value)
        : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // An unset variable is unset again rather than set to an empty string.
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
        // mkdtemp fills in the XXXXXX in place, so the buffer must be writable.
        char dir[] = "/tmp/orv-port-XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        configHome_ = dir;
        // This must be set before comPortsFolder is called, or the links would go into the user's
        // real config folder.
        env_.emplace("XDG_CONFIG_HOME", configHome_);
        fs::create_directories(configHome_ + "/Quarvel/ports");
    }

    void TearDown() override { fs::remove_all(configHome_); }

    void linkCom(int number) {
        fs::create_symlink(device_.devicePath(),
                           comPortsFolder() + "/COM" + std::to_string(number));
    }

    // The first Read that brings something: a loaded machine may hand bytes written to the
    // pseudo-terminal over later than one read's wait.
    static bool readSoon(cPort& port, std::string& got, int maxCount) {
        // waitFor keeps calling Read until it returns true or 5 s pass. got holds whatever the
        // last call left.
        return waitFor([&] { return port.Read(got, maxCount); });
    }

    PseudoTerminal device_;
    std::string configHome_;
    std::optional<ScopedEnv> env_;
};

// Without a link, COMn falls back to /dev/ttyS(n-1), so 1 gives ttyS0 and 12 gives ttyS11. Only 1
// to 99 are accepted.
TEST_F(PortTest, DevicePathFollowsThePortsFolderElseTheSerialDevice) {
    linkCom(3);
    EXPECT_EQ(comDevicePath(3), configHome_ + "/Quarvel/ports/COM3");
    EXPECT_EQ(comDevicePath(1), "/dev/ttyS0");
    EXPECT_EQ(comDevicePath(12), "/dev/ttyS11");
    for (int number : {0, -1, 100, 255}) {
        EXPECT_EQ(comDevicePath(number), std::nullopt) << number;
    }
    // With XDG_CONFIG_HOME unset, the ports folder moves under HOME/.config.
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
    EXPECT_EQ(device_.receive(), bytes);
    ASSERT_TRUE(device_.send(bytes));
    std::string got;
    ASSERT_TRUE(readSoon(port, got, 600));
    EXPECT_EQ(got, bytes);
    // An empty receive afterwards shows the port did not echo the bytes it read.
    EXPECT_EQ(device_.receive(), "");
}

TEST_F(PortTest, SetsTheBaudRateItWasBuiltFor) {
    linkCom(7);
    const std::pair<int, speed_t> rates[] = {{9600, B9600}, {19200, B19200}};
    for (const auto& [baud, speed] : rates) {
        cPort port(7, baud);
        ASSERT_TRUE(port.Open()) << baud;
        const termios settings = device_.lineSettings();
        EXPECT_EQ(cfgetospeed(&settings), speed) << baud;
        // The mask asks for 8 data bits with parity, two stop bits and hardware flow control all
        // off. Any of those would add bits beyond CS8.
        EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), tcflag_t{CS8}) << baud;
    }
    cPort odd(7, 12345);
    // 12345 has no termios speed constant, so Open fails and leaves the port closed.
    EXPECT_FALSE(odd.Open()) << "a rate the line cannot run at is refused";
    EXPECT_FALSE(odd.IsOpen());
}

TEST_F(PortTest, WriteSendsAtMostOneBufferAndEmptyTextSucceeds) {
    linkCom(7);
    cPort port(7, 9600);
    ASSERT_TRUE(port.Open());
    // Of 700 bytes only the first 600 arrive. Write still reports success, which shows one call
    // sends at most a 600-byte buffer.
    EXPECT_TRUE(port.Write(std::string(700, 'x')));
    EXPECT_EQ(device_.receive(), std::string(600, 'x'));
    EXPECT_TRUE(port.Write(""));
    EXPECT_EQ(device_.receive(), "");
}

TEST_F(PortTest, ReadReturnsOnlyWhatArrived) {
    linkCom(7);
    cPort port(7, 9600);
    ASSERT_TRUE(port.Open());
    // "stale" makes sure a failed Read clears its output instead of leaving old contents.
    std::string got = "stale";
    EXPECT_FALSE(port.InputPending());
    EXPECT_FALSE(port.Read(got, 600));
    EXPECT_EQ(got, "");

    ASSERT_TRUE(device_.send("12"));
    EXPECT_TRUE(waitFor([&] { return port.InputPending(); }));
    ASSERT_TRUE(readSoon(port, got, 600));
    EXPECT_EQ(got, "12");
    EXPECT_FALSE(port.InputPending()) << "everything that came was read";
    ASSERT_TRUE(device_.send("345\r"));
    // With maxCount 2, "345\r" gives "34". The remaining "5\r" has already arrived, so a plain
    // Read gets it without waiting.
    ASSERT_TRUE(readSoon(port, got, 2));
    EXPECT_EQ(got, "34");
    ASSERT_TRUE(port.Read(got, 600));
    EXPECT_EQ(got, "5\r");
}

TEST_F(PortTest, OnlyOneOpenerAtATime) {
    linkCom(7);
    cPort first(7, 9600);
    cPort second(7, 9600);
    ASSERT_TRUE(first.Open());
    // The second Open fails while the first holds the line, and it succeeds once first has closed.
    EXPECT_FALSE(second.Open());
    EXPECT_FALSE(second.IsOpen());
    first.Close();
    EXPECT_TRUE(second.Open()) << "Close must release the line";
}

TEST_F(PortTest, NumbersOutsideOneTo99OpenNothing) {
    for (int number : {0, 100, 255}) {
        // COM0, COM100 and COM255 are linked to the real pseudo-terminal, so a failed Open proves
        // the number check comes before any open.
        linkCom(number);
        cPort port(number, 9600);
        EXPECT_FALSE(port.Open()) << number;
    }
    linkCom(7);
    cPort port(7, 9600);
    EXPECT_TRUE(port.Open()) << "the refused numbers must not have touched the line";
}

TEST_F(PortTest, ClosedPortNeitherReadsNorWrites) {
    // Number 98 has no link and falls back to /dev/ttyS97.
    cPort port(98, 9600); // no link, and no /dev/ttyS97 on a test machine
    EXPECT_FALSE(port.Open());
    std::string got;
    EXPECT_FALSE(port.Read(got, 10));
    EXPECT_FALSE(port.InputPending());
    EXPECT_FALSE(port.Write("x"));
    // A port that never opened reports its line as lost.
    EXPECT_TRUE(port.LineLost());
}

TEST_F(PortTest, LineIsLostWhenItsFarEndGoesAndFoundAgainByOpen) {
    linkCom(7);
    cPort port(7, 9600);
    ASSERT_TRUE(port.Open());
    ASSERT_TRUE(device_.send("12"));
    std::string got;
    ASSERT_TRUE(readSoon(port, got, 600));
    EXPECT_FALSE(port.LineLost());

    device_.hangUp();
    // Closing the master end makes the slave readable, so InputPending has to say yes. Otherwise a
    // caller would never make the Read that discovers the loss.
    EXPECT_TRUE(port.InputPending()) << "the read that finds the line lost must not be skipped";
    EXPECT_FALSE(port.Read(got, 600));
    EXPECT_TRUE(port.LineLost());
    port.Close();

    PseudoTerminal replugged;
    fs::remove(comPortsFolder() + "/COM7");
    fs::create_symlink(replugged.devicePath(), comPortsFolder() + "/COM7");
    // Reopening follows the relinked COM7 to the new pseudo-terminal and clears LineLost.
    ASSERT_TRUE(port.Open());
    EXPECT_FALSE(port.LineLost());
}

} // namespace
