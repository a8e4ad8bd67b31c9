// How the user-interface thread of Orv answers while the devices work, are switched off, are
// absent or are silent: the main window runs in this process against orvsim (a process of its
// own, pacing on), a 10 ms probe timer on the user-interface thread records how late each of its
// ticks comes, and the process's processor time is Orv's.
//   orv_latency_bench [SECONDS] [working|controller-off|controller-absent|station-silent ...]
#include "FileSettingsStore.h"
#include "ProcessFigures.h"
#include "kl2main.h"

#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <string>

namespace {

constexpr int kWarmUpMs = 8000;

struct Scenario {
    const char* name;
    const char* simulatorCommands; // typed on orvsim's standard input
    const char* settings;          // lines of the settings file
};

const Scenario kScenarios[] = {
    {"working", "", ""},
    {"controller-off", "power off\n", ""},
    {"controller-absent", "", "\"porta_com\"=\"9\"\n"},
    {"station-silent", "reject silent on\n", ""},
};

void measure(const Scenario& scenario, int seconds) {
    const BenchHome home;
    QProcess simulator;
    if (!startSimulator(simulator))
        return;
    simulator.write(scenario.simulatorCommands);

    FileSettingsStore store(home.settingsFile(scenario.settings));
    CountingBoxes boxes;
    {
        TMain window(boxes, store, false);
        window.show();
        waitMs(kWarmUpMs); // switched on, configured and working, or known to be off

        std::printf("%-18s %s\n", scenario.name, describe(measureStretch(seconds)).c_str());
        std::fflush(stdout);
        window.close();
    }
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    const QStringList arguments = QApplication::arguments();
    const int seconds = arguments.size() > 1 ? arguments[1].toInt() : 60;
    const QStringList wanted = arguments.mid(2);
    std::printf("User-interface thread latency over %d s per case (10 ms probe timer):\n", seconds);
    for (const Scenario& scenario : kScenarios) {
        if (wanted.isEmpty() || wanted.contains(QLatin1String(scenario.name)))
            measure(scenario, seconds > 0 ? seconds : 60);
    }
    return 0;
}
