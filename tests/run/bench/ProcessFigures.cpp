/*
 * Measures how this process and its user-interface thread behave while the benchmarks run. It
 * reads processor time for the whole process from getrusage and for each thread from /proc.
 * LatencyProbe times its own 10 ms ticks, and waitMs keeps the event loop turning, so the
 * program's work goes on while a benchmark waits. measureStretch takes a reading of every figure,
 * runs the loop with the probe on, and reads again; describe turns the result into one line.
 * BenchHome points the program's settings, data and working folder at a temporary folder.
 */
#include "ProcessFigures.h"

#include "MachineSettings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Adds seconds and microseconds as separate sums, so the microsecond total can pass 1e6. For
    // example, 2 s + 900 000 µs user plus 0 s + 300 000 µs system gives 2 + 1.2 = 3.2 s.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

std::map<std::string, double> threadCpuSeconds() {
    std::map<std::string, double> byName;
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // Takes the name from the first '(' to the last ')' because a thread name can itself
        // contain parentheses. The fields are then read from two characters past the last ')'.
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
        // A thread that is missing from the earlier reading counts from zero. A thread that used
        // no time is left out.
        const double used = seconds - (earlier == before.end() ? 0 : earlier->second);
        if (used > 0)
            shares.emplace_back(100 * used / wallSeconds, name);
    }
    // Reverse iterators sort from the largest share down, with ties ordered by name, also
    // descending. For example, 0.5 s used over 10 s of wall time is 5 %.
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

void waitMs(int ms) {
    QEventLoop loop;
    // The nested loop still dispatches the window's timers and I/O until the single-shot timer
    // quits it.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest index. With 101 values and p = 0.99, 0.99 × 100 + 0.5 = 99.5 becomes
    // 99. With 4 values and p = 0.5, 2.0 picks the upper of the two middle values.
    const auto index = std::size_t(p * double(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

bool startSimulator(QProcess& simulator, const QStringList& arguments) {
    // The simulator's errors go to this process's stderr, while its standard output stays
    // readable, so waitForReadyRead can see the first thing it prints.
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(QStringLiteral(ORV_BUILD_DIR "/sim/orvsim"), arguments);
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "orvsim did not start\n");
        return false;
    }
    return true;
}

LatencyProbe::LatencyProbe() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kProbeMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Records how far the gap since the previous tick exceeds 10 ms, floored at zero: a tick
        // after 13.4 ms records 3.4. Restarting sinceLast_ at every tick keeps one delay from
        // counting again in the ticks after it.
        lateMs_.push_back(std::max(0.0, double(sinceLast_.nsecsElapsed()) / 1e6 - kProbeMs));
        sinceLast_.restart();
    });
}

void LatencyProbe::start() {
    // Clears the samples of any earlier run. Both clocks start before the timer, so the first tick
    // is measured from start().
    lateMs_.clear();
    sinceStart_.start();
    sinceLast_.start();
    timer_.start();
}

double LatencyProbe::worstMs() const {
    return lateMs_.empty() ? 0.0 : *std::max_element(lateMs_.begin(), lateMs_.end());
}

StretchFigures measureStretch(int seconds) {
    LatencyProbe probe;
    const double cpuBefore = cpuSeconds();
    const auto threadsBefore = threadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    probe.start();
    // The window's work runs during this wait. The probe is stopped before the wall time is read,
    // so every tick falls inside the stretch.
    waitMs(seconds * 1000);
    probe.stop();
    const double wallSeconds = double(wall.elapsed()) / 1000;
    StretchFigures figures;
    // Processor time as a share of one core: 1.2 s over 60 s of wall time is 2 %.
    figures.cpuPercent = 100 * (cpuSeconds() - cpuBefore) / wallSeconds;
    figures.busiestThreads = busiestThreads(threadsBefore, threadCpuSeconds(), wallSeconds);
    figures.ticks = probe.ticks();
    figures.ticksDue = probe.ticksDue();
    figures.lateMedianMs = probe.lateMs(0.5);
    figures.lateP99Ms = probe.lateMs(0.99);
    figures.lateWorstMs = probe.worstMs();
    return figures;
}

std::string describe(const StretchFigures& figures) {
    char text[512];
    // A fixed 512-byte buffer; snprintf cuts the line short if the thread list is too long for it.
    std::snprintf(text, sizeof text,
                  "probe ticks %6zu of %6d  late median %7.2f ms  p99 %8.2f ms  max %8.1f ms  "
                  "CPU %5.2f %% of one core (%s)",
                  figures.ticks, figures.ticksDue, figures.lateMedianMs, figures.lateP99Ms,
                  figures.lateWorstMs, figures.cpuPercent, figures.busiestThreads.c_str());
    return text;
}

BenchHome::BenchHome() {
    // Set before the window is built, so the program reads and writes settings and data only
    // inside the temporary folder, which QTemporaryDir removes when the object goes away.
    qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
    qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
    QDir::setCurrent(folder_.path());
    // Puts the shared machine settings back to their defaults, so a scenario does not start with
    // the state left by the one before it.
    machineSettings() = MachineSettings();
}

QString BenchHome::settingsFile(const QByteArray& values) const {
    const QString path = folder_.filePath(QStringLiteral("settings.reg"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Opening WriteOnly truncates the file, so every call replaces it. The values are written as
    // given, so each one must end its own line.
    file.write(QByteArray("[HKEY_CURRENT_USER\\Quarvel\\orv]\n") + values);
    return path;
}
