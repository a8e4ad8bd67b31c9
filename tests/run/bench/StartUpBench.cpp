// How long Orv takes from the start of its process to its main window on screen, to the end of
// its start-up (archive checked and open, device links open, Timer1 running) and to its first
// status query on the controller's line, with an archive of 100 000 notes and 999 programs and
// orvsim on the lines. Each start is a fresh process.
//   orv_startup_bench [STARTS]
#include "ArchiveFiller.h"
#include "FileSettingsStore.h"
#include "OperatorBoxes.h"
#include "PortFactory.h"
#include "clPort.h"
#include "kl2main.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Archive sizes passed to fillArchive, which builds the archive once; every start reads that same
// archive.
constexpr int kNotes = 100000;
constexpr int kPrograms = 999;
constexpr int kProducers = 200;

// Both the parent and each child read this clock, and the parent subtracts its own reading from
// the child's, so the printed moments are compared on one clock.
long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Shows nothing and answers no to every question, so a start never waits for an operator. Errors
// still go to stderr so they are visible.
class QuietBoxes : public OperatorBoxes {
public:
    void beep() override {}
    void showError(const std::string&) override {}
    void information(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool question(const QString&) override { return false; }
};

// The controller's port, noting the moment the first status query's CR leaves.
class WatchedPort : public IPort {
public:
    WatchedPort(int com, int baud, long long& queried)
        : port_(com, baud)
        , queried_(queried) {}
    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    bool Write(const std::string& text) override {
        const bool written = port_.Write(text);
        // Keeps everything sent so far, so "A0\r" is still found when it is split across several
        // writes. The moment is recorded only once, after the write has returned.
        sent_ += text;
        if (queried_ == 0 && sent_.find("A0\r") != std::string::npos)
            queried_ = monotonicNs();
        return written;
    }
    bool Read(std::string& out, int maxCount) override { return port_.Read(out, maxCount); }
    void AwaitInput(std::chrono::milliseconds limit) override { port_.AwaitInput(limit); }
    bool LineLost() const override { return port_.LineLost(); }

private:
    cPort port_;
    std::string sent_;
    long long& queried_;
};

// One start of the main window in this process; prints the three moments on monotonic time.
int measure() {
    // argc must outlive the QApplication, which keeps a reference to it, so it is a local that
    // lives for the whole call.
    int argc = 1;
    char name[] = "orv_startup_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    long long shown = 0;
    long long started = 0;
    long long queried = 0;
    QuietBoxes boxes;
    FileSettingsStore store(QDir::current().filePath(QStringLiteral("settings.reg")));
    // Only COM 1, the controller's line, is watched; every other line gets a plain cPort.
    const PortFactory ports = [&](int com, int baud) -> std::unique_ptr<IPort> {
        if (com == 1)
            return std::make_unique<WatchedPort>(com, baud, queried);
        return std::make_unique<cPort>(com, baud);
    };
    TMain window(boxes, store, false, ports);
    QTimer watch;
    // Polls every millisecond. Start-up counts as done only after the window has been seen, once
    // no flows are running and Timer1 is active. The loop quits as soon as the first query has
    // been seen.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (shown == 0 && window.isVisible())
            shown = monotonicNs();
        if (started == 0 && shown != 0 && window.flows().running() == 0 &&
            window.timer1().isActive())
            started = monotonicNs();
        if (queried != 0)
            QApplication::quit();
    });
    watch.start(1);
    // A fallback that ends the start after 10 s. Any moment not reached by then is printed as 0.
    QTimer::singleShot(10000, &app, &QApplication::quit);
    window.show();
    QApplication::exec();
    // One line, "shown started queried" in nanoseconds, which the parent reads back with sscanf.
    std::printf("%lld %lld %lld\n", shown, started, queried);
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper middle value: of 4 values it takes values[2]. An
    // empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same binary, started with --start, becomes the child that performs one start.
    if (argc > 1 && QByteArray(argv[1]) == "--start")
        return measure();
    const int starts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir home;
    // Set before any child is launched; QProcess children inherit this environment, so every start
    // finds the same folders.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QDir::setCurrent(home.path());
    QDir().mkpath(home.filePath(QStringLiteral("Quarvel")));
    // fillArchive returns empty text on success and an error description otherwise.
    const QString filled = fillArchive(home.filePath(QStringLiteral("Quarvel/orvdata")), kProducers,
                                       kPrograms, kNotes);
    if (!filled.isEmpty()) {
        std::fprintf(stderr, "archive: %s\n", qPrintable(filled));
        return 1;
    }
    QFile settings(home.filePath(QStringLiteral("settings.reg")));
    settings.open(QIODevice::WriteOnly);
    // Only the key header, so every setting keeps its default.
    settings.write("[HKEY_CURRENT_USER\\Quarvel\\orv]\n");
    settings.close();

    QProcess simulator;
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // One simulator serves every start.
    simulator.start(QStringLiteral(ORV_BUILD_DIR "/sim/orvsim"), {});
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(5000)) {
        std::fprintf(stderr, "orvsim did not start\n");
        return 1;
    }

    std::printf("Start-up of Orv with %d notes and %d programs, %d starts (ms from process "
                "start):\n",
                kNotes, kPrograms, starts);
    std::vector<double> shownMs, startedMs, queriedMs;
    for (int n = 0; n < starts; ++n) {
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Taken just before launch, so the figures include creating the process. For example,
        // before = 1 000 000 000 ns and shown = 1 850 000 000 ns gives 850.0 ms.
        const long long before = monotonicNs();
        start.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                    {QStringLiteral("--start")});
        start.waitForFinished(20000);
        long long shown = 0, started = 0, queried = 0;
        // Values the child did not print stay at zero.
        std::sscanf(start.readAllStandardOutput().constData(), "%lld %lld %lld", &shown, &started,
                    &queried);
        shownMs.push_back(double(shown - before) / 1e6);
        startedMs.push_back(double(started - before) / 1e6);
        queriedMs.push_back(double(queried - before) / 1e6);
        std::printf("  window shown %7.1f   start-up done %7.1f   first status query %7.1f\n",
                    shownMs.back(), startedMs.back(), queriedMs.back());
    }
    std::printf("median: window shown %.1f ms, start-up done %.1f ms, first status query %.1f ms\n",
                median(shownMs), median(startedMs), median(queriedMs));
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
    return 0;
}
