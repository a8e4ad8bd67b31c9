// What the service windows cost Orv while they stream from orvsim (a process of its own): the
// processor share of this process while the oscilloscope draws and while a calibration streams,
// beside the machine followed with no service window; and the wall time of a 512-cup tare table
// against the time its characters need on the line, with the worst gap of a 10 ms probe timer
// meanwhile. Twice: on lines paced at their baud rate, where a trace of 414 characters takes
// 216 ms, and on lines without pacing with a step of the streams every 100 ms, so that a trace
// comes at every tick of the polling loop.
//   service_bench [SECONDS] [--pictures FOLDER]
// --pictures also saves the calibration window and the oscilloscope with a trace as PNG files.
#include "FileSettingsStore.h"
#include "ProcessFigures.h"
#include "kl2main.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWarmUpMs = 8000;
constexpr int kSettleMs = 1500;
constexpr int kChainCups = 512;
constexpr int kControllerBaud = 19200;
constexpr int kBitsPerCharacter = 10;

struct Lines {
    const char* name;
    QStringList simulatorArguments;
    bool paced;
};

const Lines kLines[] = {
    {"lines paced at their baud rate, streams as the controller's", {}, true},
    {"lines without pacing, a stream step every 100 ms",
     {QStringLiteral("--no-pacing"), QStringLiteral("--stream-period"), QStringLiteral("100")},
     false},
};

struct Bench {
    TMain& window;
    int seconds;
    QString pictures;

    QDialog* dialog(const char* name) const {
        return window.findChild<QDialog*>(QLatin1String(name));
    }
    void choose(const char* entry) const {
        window.findChild<QAction*>(QLatin1String(entry))->trigger();
    }
    void press(QWidget* in, const char* button) const {
        in->findChild<QPushButton*>(QLatin1String(button))->click();
    }
    void picture(QWidget* of, const char* name) const {
        if (pictures.isEmpty())
            return;
        const QString path = QDir(pictures).filePath(QLatin1String(name));
        if (!of->grab().save(path))
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    }

    // Processor share of the process over the measured time, and how many updates came (none
    // counted without a unit).
    void measure(
        const char* what, const char* unit = nullptr,
        const std::function<int()>& updates = [] { return 0; }) const {
        const int updatesBefore = updates();
        const double cpuBefore = cpuSeconds();
        const auto threadsBefore = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        waitMs(seconds * 1000);
        const double wallSeconds = double(wall.elapsed()) / 1000;
        const double cpu = cpuSeconds() - cpuBefore;
        char rate[48] = "";
        if (unit != nullptr)
            std::snprintf(rate, sizeof rate, ", %5.1f %s/s",
                          (updates() - updatesBefore) / wallSeconds, unit);
        std::printf("%-24s CPU %5.2f %% of one core%s (%s)\n", what, 100 * cpu / wallSeconds, rate,
                    busiestThreads(threadsBefore, threadCpuSeconds(), wallSeconds).c_str());
        std::fflush(stdout);
    }
};

void oscilloscope(const Bench& b) {
    b.choose("Oscilloscopio");
    QDialog* w = b.dialog("TestOscilloscopio");
    int traces = 0;
    auto* chart = w->findChild<QChartView*>(QStringLiteral("Chartfx1"))->chart();
    QObject::connect(static_cast<QLineSeries*>(chart->series().first()), &QXYSeries::pointsReplaced,
                     w, [&traces] { ++traces; });
    b.press(w, "Capture");
    waitMs(kSettleMs);
    b.measure("oscilloscope drawing", "traces", [&] { return traces; });
    b.press(w, "Zoom");
    waitMs(300);
    b.picture(w, "service-oscilloscope.png");
    b.press(w, "Capture");
    waitMs(300);
    w->reject();
    waitMs(500);
}

void calibration(const Bench& b) {
    b.choose("Calibrazione");
    QDialog* w = b.dialog("Calibrazione_Linee");
    int records = 0;
    for (int line = 1; line <= 4; ++line)
        QObject::connect(w->findChild<QLineEdit*>(QStringLiteral("NPass%1").arg(line)),
                         &QLineEdit::textChanged, w, [&records] { ++records; });
    b.press(w, "Inizia");
    waitMs(kSettleMs);
    b.measure("calibration streaming", "records", [&] { return records; });
    b.picture(w, "service-calibration.png");
    b.press(w, "Fine");
    waitMs(300);
    w->reject();
    waitMs(500);
}

void tareTable(const Bench& b) {
    LatencyProbe probe;
    QDialog* w = b.dialog("tabtara");
    QElapsedTimer wall;
    wall.start();
    probe.start();
    b.choose("TabellaTara");
    while (!w->isVisible() && wall.elapsed() < 120000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    probe.stop();
    const double seconds = double(wall.elapsed()) / 1000;
    // "R001512" + CR out; its echo, 16 characters per cup and CR back.
    const int characters = 8 + 7 + 16 * kChainCups + 1;
    const double lineSeconds = double(characters) * kBitsPerCharacter / kControllerBaud;
    std::printf("tare table of %d cups    wall %.2f s, line %.2f s at %d baud; "
                "probe late max %.1f ms, p99 %.2f ms\n",
                kChainCups, seconds, lineSeconds, kControllerBaud, probe.worstMs(),
                probe.lateMs(0.99));
    std::fflush(stdout);
    w->reject();
    waitMs(500);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    QStringList arguments = QApplication::arguments().mid(1);
    QString pictures;
    if (const int at = arguments.indexOf(QStringLiteral("--pictures")); at >= 0) {
        pictures = QDir(arguments.value(at + 1)).absolutePath();
        arguments.remove(at, 2);
    }
    const int seconds = arguments.isEmpty() ? 30 : std::max(1, arguments.first().toInt());

    std::printf("Service windows against orvsim, %d s per case:\n", seconds);
    for (const Lines& lines : kLines) {
        std::printf("%s:\n", lines.name);
        const BenchHome home;
        QProcess simulator;
        if (!startSimulator(simulator, lines.simulatorArguments))
            return 1;
        FileSettingsStore store(
            home.settingsFile(QStringLiteral("\"numtazze\"=\"%1\"\n").arg(kChainCups).toUtf8()));
        CountingBoxes boxes(true); // Yes to every question of the service windows
        {
            TMain window(boxes, store, false);
            window.show();
            waitMs(kWarmUpMs);
            // The pictures show the windows as a technician sees them, on a paced line.
            const Bench bench{window, seconds, lines.paced ? pictures : QString()};
            bench.measure("no service window");
            oscilloscope(bench);
            calibration(bench);
            if (lines.paced)
                tareTable(bench);
            window.close();
        }
        simulator.write("quit\n");
        simulator.waitForFinished(3000);
    }
    return 0;
}
