#pragma once

#include "OperatorBoxes.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

// What the benchmarks of the running program share: the processor time of this process and of
// its threads, waits that keep the event loop running, the simulator as a process of its own, and
// boxes that never wait for an operator.

// Processor seconds (user and system) of this process, all threads.
double cpuSeconds();
// Processor seconds of each thread of this process, by thread name.
std::map<std::string, double> threadCpuSeconds();
// The busiest threads between two readings, as "name 12.34 %, ..." of one core.
std::string busiestThreads(const std::map<std::string, double>& before,
                           const std::map<std::string, double>& after, double wallSeconds);
// Runs the event loop, sleeping between events, for the given time.
void waitMs(int ms);
double percentile(std::vector<double> values, double p);
// Starts build/sim/orvsim with the arguments (pacing on unless asked) and waits until it has
// published its lines; false when it did not start.
bool startSimulator(QProcess& simulator, const QStringList& arguments = {});

// A fresh folder the program takes as its home while the benchmark runs: its settings, data and
// working folder, with the machine settings at their defaults; settingsFile() writes the settings
// file it reads, the given values under the program's key.
class BenchHome {
public:
    BenchHome();
    QString settingsFile(const QByteArray& values) const;

private:
    QTemporaryDir folder_;
};

// A timer on the user-interface thread that fires every 10 ms and records how late each of its
// ticks comes: how long the thread was kept from its events.
class LatencyProbe {
public:
    static constexpr int kProbeMs = 10;

    LatencyProbe();
    void start();
    void stop() { timer_.stop(); }
    // Ticks that came, and those that would have come on an idle thread since start().
    std::size_t ticks() const { return lateMs_.size(); }
    int ticksDue() const { return int(sinceStart_.elapsed() / kProbeMs); }
    double lateMs(double p) const { return percentile(lateMs_, p); }
    double worstMs() const;

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    QElapsedTimer sinceStart_;
    std::vector<double> lateMs_;
};

// What the user-interface thread and the process did over a stretch of running: how late the
// probe's ticks came, and the processor time of this process and of its busiest threads.
struct StretchFigures {
    std::size_t ticks = 0;
    int ticksDue = 0;
    double lateMedianMs = 0;
    double lateP99Ms = 0;
    double lateWorstMs = 0;
    double cpuPercent = 0; // of one core
    std::string busiestThreads;
};
// Runs the event loop for the given seconds with the probe on, whatever else runs meanwhile.
StretchFigures measureStretch(int seconds);
// "probe ticks ... late median ... p99 ... max ... CPU ... (threads)", one line's worth.
std::string describe(const StretchFigures& figures);

// Boxes the benchmarks count instead of showing; every question gets the given answer.
class CountingBoxes : public OperatorBoxes {
public:
    explicit CountingBoxes(bool answer = false)
        : answer_(answer) {}
    void beep() override {}
    void showError(const std::string&) override { ++shown; }
    void information(const QString&) override { ++shown; }
    void error(const QString&) override { ++shown; }
    bool question(const QString&) override { return answer_; }
    int shown = 0;

private:
    bool answer_;
};
