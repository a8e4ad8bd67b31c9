// Prints how close the controller link over a paced simulated line comes to the time the bytes
// need on a real 19200-baud line, and how much processor time the link spends meanwhile.
#include "SimulatedMachine.h"
#include "TappedPort.h"
#include "clDravo.h"
#include "clPort.h"

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

// The controller port is opened at this rate, and line time is reckoned from it.
constexpr int kBaud = 19200;
constexpr long kTimeout = 500;
constexpr long kTotalsTimeout = 5000;
// The tare table is read for cups 1 to 100, as the range "001100".
constexpr int kTareCups = 100;

// Counts only this thread's processor time, the link's own work, not the simulator's threads.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Measure {
    const char* name;
    int runs;
    std::function<bool()> operation;
};

// The tapped copies are cleared first, so the characters counted belong to this measure only.
// Figures are averaged per run.
void report(const Measure& measure, TappedPort& port) {
    port.clear();
    int failures = 0;
    const double wallStart = wallSeconds();
    const double cpuStart = threadCpuSeconds();
    for (int i = 0; i < measure.runs; ++i) {
        failures += measure.operation() ? 0 : 1;
    }
    const double cpu = (threadCpuSeconds() - cpuStart) / measure.runs;
    const double wall = (wallSeconds() - wallStart) / measure.runs;
    const double characters =
        static_cast<double>(port.written.size() + port.read.size()) / measure.runs;
    // Ten bits per character: 200 characters at 19200 baud take 104.17 ms. A ratio near 1 means
    // the paced line runs as fast as a real one.
    const double lineTime = characters * 10.0 / kBaud;
    std::printf("%-30s %5d %7.0f %9.2f %9.2f %6.2f %10.3f %8.1f%%%s\n", measure.name, measure.runs,
                characters, wall * 1e3, lineTime * 1e3, wall / lineTime, cpu * 1e3,
                100.0 * cpu / wall, failures ? "  (failures!)" : "");
}

} // namespace

int main() {
    SimulatedMachine machine{quickController(), sim::RejectStation::Options{}, true};
    RecordingMessenger messenger;
    // The TappedPort wraps COM1 so every byte the link writes and reads is counted. The reference
    // is kept before ownership moves into the link.
    auto tapped = std::make_unique<TappedPort>(std::make_unique<cPort>(1, kBaud));
    TappedPort& port = *tapped;
    cDravo link(std::move(tapped), messenger);
    if (!link.Open()) {
        std::fprintf(stderr, "sim_bench: cannot open the simulated controller's port\n");
        return 1;
    }
    // Installation and four program lines are sent, then measuring waits until the controller
    // reports state code 4.
    link.SendLetter("C", installationText());
    for (int line = 0; line < 4; ++line) {
        link.SendLetter("F", programText(1, line, 100, 10));
    }
    if (!waitFor([&] { return link.QueryState(kTimeout) && link.GetState().stateCode == "4"; })) {
        std::fprintf(stderr, "sim_bench: the simulated machine did not start working\n");
        return 1;
    }
    const std::string tareRange = "001" + std::to_string(kTareCups);
    const Measure measures[] = {
        {"status query (A0)", 50, [&] { return link.QueryState(kTimeout); }},
        {"totals, four pages (V20-V23)", 10,
         [&] {
             bool all = true;
             for (const char* page : {"20", "21", "22", "23"}) {
                 // ReadTotals comes before && so every page is read even after one fails.
                 all = link.ReadTotals(kTotalsTimeout, page) && all;
             }
             return all;
         }},
        {"tare table, 100 cups (R001100)", 5,
         [&] { return link.ReadTareTable(tareRange, kTareCups * 150); }},
    };
    std::printf("controller link against the simulator over a pseudo-terminal, paced at %d baud\n"
                "figures per run; line time = characters both ways x 10 bits / baud\n\n",
                kBaud);
    std::printf("%-30s %5s %7s %9s %9s %6s %10s %9s\n", "operation", "runs", "chars", "wall ms",
                "line ms", "ratio", "link CPU ms", "CPU/wall");
    for (const Measure& measure : measures) {
        report(measure, port);
    }
    // The exit status reflects only the messages the link reported. Failed runs are just marked in
    // the table.
    return messenger.errors.empty() ? 0 : 1;
}
