// How the user-interface thread of Orv answers while the devices work, are switched off, are
// absent or are silent: the main window runs in this process against orvsim (a process of its
// own, pacing on), a 10 ms probe timer on the user-interface thread records how late each of its
// ticks comes, and the process's processor time is Orv's.
//   orv_latency_bench [SECONDS] [working|controller-off|controller-absent|station-silent ...]
#include "FileSettingsStore.h"
#include "MachineSettings.h"
#include "OperatorBoxes.h"
#include "kl2main.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kProbeMs = 10;
constexpr int kWarmUpMs = 8000;

// Boxes that never wait for the operator: the bench counts them instead.
class CountingBoxes : public OperatorBoxes {
public:
    void beep() override {}
    void showError(const std::string&) override { ++shown; }
    void information(const QString&) override { ++shown; }
    void error(const QString&) override { ++shown; }
    bool question(const QString&) override { return false; }
    int shown = 0;
};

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

// Processor seconds of each thread of this process, by thread name, from /proc.
std::map<std::string, double> threadCpuSeconds() {
    std::map<std::string, double> byName;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < 0 || fields.size() < 13)
            continue;
        // After the name: state is field 0, utime field 11 and stime field 12.
        byName[line.mid(open + 1, close - open - 1).toStdString()] +=
            (fields[11].toDouble() + fields[12].toDouble()) / ticksPerSecond;
    }
    return byName;
}

std::string busiestThreads(const std::map<std::string, double>& before,
                           const std::map<std::string, double>& after, double wallSeconds) {
    std::vector<std::pair<double, std::string>> shares;
    for (const auto& [name, seconds] : after) {
        const auto earlier = before.find(name);
        const double used = seconds - (earlier == before.end() ? 0 : earlier->second);
        if (used > 0)
            shares.emplace_back(100 * used / wallSeconds, name);
    }
    std::sort(shares.rbegin(), shares.rend());
    std::string text;
    for (std::size_t i = 0; i < shares.size() && i < 4; ++i) {
        char part[64];
        std::snprintf(part, sizeof part, "%s%s %.2f %%", i ? ", " : "", shares[i].second.c_str(),
                      shares[i].first);
        text += part;
    }
    return text;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop, sleeping between events, for the given time.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void measure(const Scenario& scenario, int seconds) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir::setCurrent(home.path());
    machineSettings() = MachineSettings();

    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(ORV_BUILD_DIR "/sim/orvsim"), {});
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "orvsim did not start\n");
        return;
    }
    simulator.write(scenario.simulatorCommands);

    QFile file(home.filePath(QStringLiteral("settings.reg")));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("[HKEY_CURRENT_USER\\Quarvel\\orv]\n") + scenario.settings);
    file.close();
    FileSettingsStore store(file.fileName());
    CountingBoxes boxes;
    {
        TMain window(boxes, store, false);
        window.show();
        wait(kWarmUpMs); // switched on, configured and working, or known to be off

        std::vector<double> lateMs;
        QElapsedTimer sinceLast;
        QTimer probe;
        probe.setTimerType(Qt::PreciseTimer);
        probe.setInterval(kProbeMs);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            lateMs.push_back(std::max(0.0, double(sinceLast.nsecsElapsed()) / 1e6 - kProbeMs));
            sinceLast.restart();
        });
        const double cpuBefore = cpuSeconds();
        const auto threadsBefore = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        sinceLast.start();
        probe.start();
        wait(seconds * 1000);
        probe.stop();
        const double wallSeconds = double(wall.elapsed()) / 1000;
        const double cpu = cpuSeconds() - cpuBefore;
        const std::string threads = busiestThreads(threadsBefore, threadCpuSeconds(), wallSeconds);

        std::printf("%-18s probe ticks %6zu of %6d  late median %7.2f ms  p99 %8.2f ms  "
                    "max %8.1f ms  CPU %5.2f %% of one core (%s)\n",
                    scenario.name, lateMs.size(), int(wallSeconds * 1000 / kProbeMs),
                    percentile(lateMs, 0.5), percentile(lateMs, 0.99),
                    lateMs.empty() ? 0.0 : *std::max_element(lateMs.begin(), lateMs.end()),
                    100 * cpu / wallSeconds, threads.c_str());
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
