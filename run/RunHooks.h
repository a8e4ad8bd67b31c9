#pragma once

#include "DataRecords.h"

#include <QCoroTask>
#include <QString>
#include <functional>

// Where the main window hands work to the windows and modules that serve it (program display,
// totals, download encoding, lot data, service windows, export, end of lot). Each is empty until
// its owner fills it in; an empty hook does nothing and the run goes on without it. The hooks that
// talk to a device are coroutines: the run awaits them, and they await the device's lane. Fill
// them with a plain lambda that calls a coroutine member of the window that serves them
// (`[w] { return w->collect(); }`): a coroutine lambda's captures live in the lambda, not in
// the coroutine, and would go if the hook were ever replaced while one waits.
struct RunHooks {
    // Start-up: the COM numbers found ("1,3,4"), for the installation dialog's port choices.
    std::function<void(const QString& ports)> portsListed;
    // Start-up: applies the chosen language (right after the settings), clears the lot data
    // form, fills the program and note lists, prepares the line-calibration window, each by its
    // owner.
    std::function<void()> clearLotData;
    std::function<void()> loadLists;
    std::function<void()> prepareServiceWindows;
    std::function<void()> applyLanguage;
    // Reads the running totals from the controller and shows them.
    std::function<QCoro::Task<>()> collectTotals;
    // Redraws the totals grid from the run state's totals.
    std::function<void()> showTotals;
    // A status answer (or its absence) or a reading of the totals is on screen: the screen as it
    // is now, for those who follow it from elsewhere (the office view).
    std::function<void()> readingShown;
    // Shows the program the controller reports and its description in the first panel.
    std::function<void(int program)> showProgram;
    // Encodes program n and starts sending it to the controller.
    // False when the archive does not hold it: then nothing is sent.
    std::function<bool(int program)> reloadProgram;
    // Gives the open service window (serviceMode 1-6) its next reading.
    std::function<QCoro::Task<>(int serviceMode)> feedServiceWindow;
    // The end-of-lot processing, once the reject station has had time to discharge.
    std::function<QCoro::Task<>()> endOfLot;
    // The machine reported state "5" (or F9 asked for the lot counters): an end of lot is asked.
    std::function<QCoro::Task<>()> lotEndRequested;
    // A status query was answered: the controller is there.
    std::function<void()> controllerAnswered;
    // True, shown and logged, when the command (named for the log) must wait for an end of lot;
    // a command that zeroes the counters also waits while a lot waits for F9 to keep its note.
    std::function<bool(const char* command, bool zeroes)> lotEndRefusal;
    // The daily export offered at quit.
    std::function<void()> dailyExport;
    // The producer code of the lot data being prepared, kept for the next start.
    std::function<int()> pendingProducer;
    // The refresh value of the program-parameters window; the setting autorefresh until then.
    std::function<int()> refreshValue;
    // Served by the reports: prints the delivery note of a lot that just ended (as stored, or
    // from the note itself when it was not stored). The note is the caller's until it resumes.
    std::function<QCoro::Task<>(const StoredNote& note, bool stored)> printLotNote;
    // The window is closing: the module that serves printLotNote ends its wait for the print
    // server, so that the flow waiting on it resumes before the window goes.
    std::function<void()> windowClosing;
};

// Awaits a hook of the run when someone filled it in.
template <typename... Args>
QCoro::Task<> runHook(const std::function<QCoro::Task<>(Args...)>& hook, Args... args) {
    if (hook)
        co_await hook(args...);
}
