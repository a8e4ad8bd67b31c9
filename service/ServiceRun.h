#pragma once

#include "DeviceLane.h"
#include "SettingsOutcome.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class cDravo;
using ControllerLane = DeviceLane<cDravo>;

// What the service windows need of the run that owns the controller: its lane, what is known
// about the controller, the mode that tells the polling loop which window to feed, the operator's
// boxes and event log, and the requests the polling loop carries out at its next status answer.
// The main window implements it; the service windows never see the run itself.
class ServiceRun {
public:
    // The values of serviceMode a service window sets while it is open.
    enum Mode {
        kNoWindow = 0,
        kCells = 1,
        kStoredNet = 2,
        kCalibration = 3,
        kEncoder = 4,
        kEmptyCups = 5,
        kOscilloscope = 6,
    };

    // Keeps the polling loop's status query away from the controller while it lives.
    class LineHold {
    public:
        virtual ~LineHold() = default;
    };

    virtual ~ServiceRun() = default;

    // The controller's lane; null when the program has no controller line, or once the main
    // window has closed its links.
    virtual ControllerLane* controller() = 0;
    virtual bool connected() const = 0;
    // Controller generation: 0 KL2, 1 KL2mod, 2 KL3, 3 KL3-1.
    virtual int boardCode() const = 0;
    // The service window the polling loop feeds (Mode); kNoWindow gives the loop back its
    // status query. Also right while a hold is alive: the mode then applies once it ends.
    virtual void setServiceMode(int mode) = 0;
    // For a flow that talks to the controller outside the polling loop.
    virtual std::unique_ptr<LineHold> holdLine() = 0;
    // Runs a flow that nobody awaits (a menu command, a button, a window's close) among the
    // main window's flows.
    virtual void startFlow(QCoro::Task<> flow) = 0;

    // One entry of the event log; the message carries its own CR LF.
    virtual void log(const std::string& message) = 0;
    virtual void beep() = 0;
    virtual void information(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(const QString& text) = 0;

    // Stores the machine settings record as it now stands.
    virtual SettingsOutcome saveSettings() = 0;
    // The polling loop sends these factors (16 digits) at its next tick, and again until sent.
    virtual void sendCalibrationFactors(const std::string& factors) = 0;
    // The polling loop sends the installation again at its next status answer, followed by
    // "Z" when zeroAfterwards.
    virtual void reconfigure(bool zeroAfterwards) = 0;
    // The controller counts as freshly switched on: found, identified and configured again, and
    // its program shown again, at the next status answers.
    virtual void forgetController() = 0;
};

// The controller's line is there and open: false without a line, and once the main window has
// closed it (the flows still waiting then fail, and tell the operator nothing more).
inline bool controllerPresent(ServiceRun& run) {
    const ControllerLane* lane = run.controller();
    return lane != nullptr && !lane->closed();
}

// One exchange on the controller's lane, as DeviceLane::exchange; without a lane it fails at once
// (R{}: false, std::nullopt).
template <typename Work>
QCoro::Task<std::invoke_result_t<Work&, cDravo&>> controllerExchange(ServiceRun& run, Work work) {
    static_assert(std::is_trivially_destructible_v<Work>,
                  "capture strings and other owners by reference to the flow's locals");
    using Result = std::invoke_result_t<Work&, cDravo&>;
    ControllerLane* lane = run.controller();
    if (lane == nullptr)
        co_return Result{};
    Result result = co_await lane->exchange(std::move(work));
    co_return result;
}
