// Prints how long the serial port's reads wait and how much processor time the link's waiting
// threads burn while nothing arrives: the link must wait in the operating system, never spin.
#include "ComPorts.h"
#include "PseudoTerminal.h"
#include "cbarcodeint.h"
#include "clPort.h"
#include "trCalibrazioneLinee.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <time.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// The COM number the pseudo-terminal is linked as.
constexpr int kComNumber = 7;

double cpuSeconds(clockid_t clock) {
    timespec t{};
    ::clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void measureRead(cPort& port, const char* what, int maxCount, const std::function<void()>& before) {
    constexpr int kCalls = 300;
    double wall = 0;
    double cpu = 0;
    std::string out;
    for (int i = 0; i < kCalls; ++i) {
        before();
        // Only the Read is timed. The before() step runs outside the timed span.
        const double cpuStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const auto start = Clock::now();
        port.Read(out, maxCount);
        wall += secondsSince(start);
        cpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    }
    // Wall time shows how long a Read waits, and thread CPU time shows how much of that wait was
    // spent running.
    std::printf("%-44s wall %7.3f ms/call   cpu %7.4f ms/call\n", what, wall * 1e3 / kCalls,
                cpu * 1e3 / kCalls);
}

void measureIdle(const char* what, const std::function<void()>& idle) {
    // Process CPU time includes every thread, so it counts the reader thread started inside idle.
    const double cpuStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto start = Clock::now();
    idle();
    // CPU seconds over wall seconds gives the share of one core. For example, 0.01 s over 1 s
    // prints 1.00 %.
    const double share = (cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart) / secondsSince(start);
    std::printf("%-44s cpu %6.2f %% of one core\n", what, share * 100);
}

} // namespace

int main() {
    char dir[] = "/tmp/orv-bench-XXXXXX";
    if (::mkdtemp(dir) == nullptr) {
        return 1;
    }
    ::setenv("XDG_CONFIG_HOME", dir, 1);
    fs::create_directories(comPortsFolder());
    PseudoTerminal device;
    fs::create_symlink(device.devicePath(), comPortsFolder() + "/COM" + std::to_string(kComNumber));

    cPort port(kComNumber, 19200);
    if (!port.Open()) {
        std::fprintf(stderr, "cannot open the pseudo-terminal as COM%d\n", kComNumber);
        return 1;
    }
    const auto nothing = [] {};
    measureRead(port, "Read(1), nothing arrives", 1, nothing);
    measureRead(port, "Read(600), nothing arrives", 600, nothing);
    measureRead(port, "Read(600), 20-byte answer waiting", 600,
                [&] { device.send("Q0001000200030004\r\n"); });

    const auto oneSecond = [] { std::this_thread::sleep_for(std::chrono::seconds(1)); };
    measureIdle("stream reader, 1 s of silence", [&] {
        tCalibrazioneLinee reader(port);
        reader.Start();
        oneSecond();
    });
    // Closes the benchmark's port so the barcode reader can open COM7 itself, since only one
    // opener may hold a line.
    port.Close();
    measureIdle("barcode reader, 1 s between polls", [&] {
        tPolling reader(kComNumber);
        reader.Start();
        oneSecond();
    });
    // The same stream reader again, now over the closed port, to measure how much it burns when
    // every Read fails.
    measureIdle("stream reader on a closed port, 1 s", [&] {
        tCalibrazioneLinee reader(port);
        reader.Start();
        oneSecond();
    });
    fs::remove_all(dir);
    return 0;
}
