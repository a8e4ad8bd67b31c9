// How long the end of a lot takes against orvsim (a process of its own, pacing on, so the lines
// run at their real speeds): from the status answer that shows the machine's state "5" to the
// lot's note stored, and to the controller's lot counters zeroed ("v1" written). The floor is
// what the run must wait by design: the next tick, the reject station's discharge time (Timer2)
// and the controller's pause before a zeroing command.
//   orv_lot_end_bench [LOTS]
#include "EvenProgram.h"
#include "FileSettingsStore.h"
#include "ProcessFigures.h"
#include "ProgramStore.h"
#include "RecordingPorts.h"
#include "kl2main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>
#include <optional>

namespace {

constexpr int kPauseBeforeZeroingMs = 346;

// Runs the event loop until the condition holds, looking every millisecond; the time it took.
std::optional<double> msUntil(const QElapsedTimer& since, const std::function<bool()>& condition,
                              int limitMs) {
    while (since.elapsed() < limitMs) {
        if (condition())
            return double(since.nsecsElapsed()) / 1e6;
        waitMs(1);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvessa"));
    const int lots = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    const BenchHome home;
    QProcess simulator;
    if (!startSimulator(simulator))
        return 1;
    FileSettingsStore store(home.settingsFile(""));
    CountingBoxes boxes(true);
    PortTraffic traffic;
    TMain window(boxes, store, false, recordingPorts(traffic));
    // No paper for a benchmark.
    window.hooks().printLotNote = [](const StoredNote&, bool) -> QCoro::Task<> { co_return; };
    window.show();
    waitMs(8000);
    if (!storeProgram(window.data(), evenProgram()).isEmpty() || !window.hooks().reloadProgram(1))
        return 1;
    QElapsedTimer started;
    started.start();
    if (!msUntil(
            started, [&] { return window.runState().currentProgram == 1; }, 10000)) {
        std::printf("program 01 never came into use\n");
        return 1;
    }

    std::printf("End of lot against orvsim (pacing on), state \"5\" seen -> note stored -> v1:\n");
    auto* number = window.findChild<QLineEdit*>(QStringLiteral("numBolla"));
    for (int lot = 1; lot <= lots; ++lot) {
        number->setText(QStringLiteral("L%1").arg(lot));
        emit number->textEdited(number->text());
        waitMs(5000); // fruit graded
        traffic.clearWritten();
        const int notesBefore = window.data().highestNoteNumber().value_or(0);
        simulator.write("endlot\n");
        QElapsedTimer waiting;
        waiting.start();
        if (!msUntil(
                waiting, [&] { return window.runState().state5Seen; }, 5000)) {
            std::printf("the state \"5\" was never seen\n");
            return 1;
        }
        QElapsedTimer sinceSeen;
        sinceSeen.start();
        const int timer2Ms = window.timer2().interval();
        const auto stored = msUntil(
            sinceSeen, [&] { return window.data().highestNoteNumber().value_or(0) > notesBefore; },
            60000);
        const auto zeroed = msUntil(
            sinceSeen, [&] { return traffic.written(1).find("v1\r") != std::string::npos; }, 60000);
        if (!stored || !zeroed) {
            std::printf("lot %d: the end of lot did not complete\n", lot);
            return 1;
        }
        const int floorMs = TMain::kTickMs + timer2Ms + kPauseBeforeZeroingMs;
        std::printf("lot %d: note stored after %8.1f ms, v1 after %8.1f ms; floor %d ms (tick %d + "
                    "Timer2 %d + pause %d) plus the line time of the exchanges\n",
                    lot, *stored, *zeroed, floorMs, TMain::kTickMs, timer2Ms,
                    kPauseBeforeZeroingMs);
        std::fflush(stdout);
        waitMs(3000); // the next lot under way
    }
    window.close();
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
    return 0;
}
