/*
 * Creates each service window once, parented to the main window, and routes the menu entries and
 * the polling loop's feed step to them. Entries whose opening is a coroutine go through the run's
 * startFlow; the others open at once. The run is owned here, and every window keeps a reference to
 * it.
 */
#include "ServiceWindows.h"

#include "ControllerReset.h"
#include "ServiceRun.h"
#include "kl2calib.h"
#include "kl2tabtara.h"
#include "tstcelle.h"
#include "tstencoder.h"
#include "tstmem.h"
#include "tstoscill.h"
#include "tsttazv.h"

#include <QWidget>

// run_ is declared before the windows, so it has taken the run before any window binds to *run_.
ServiceWindows::ServiceWindows(std::unique_ptr<ServiceRun> run, QWidget* mainWindow)
    : QObject(mainWindow)
    , run_(std::move(run))
    , calibration_(new TCalibrazione_Linee(*run_, mainWindow))
    , cells_(new TTestCelle(*run_, mainWindow))
    , storedNet_(new TTestMem(*run_, mainWindow))
    , encoder_(new TTestEncoder(*run_, mainWindow))
    , emptyCups_(new TTestTazzeVuote(*run_, mainWindow))
    , oscilloscope_(new TTestOscilloscopio(*run_, mainWindow))
    , tareTable_(new Ttabtara(*run_, mainWindow)) {}

ServiceWindows::~ServiceWindows() = default;

void ServiceWindows::calibration() {
    calibration_->openFromMenu();
}

void ServiceWindows::cells() {
    cells_->openFromMenu();
}

// This opening is a task, handed to the run so that it runs among the main window's flows.
void ServiceWindows::storedNet() {
    run_->startFlow(storedNet_->openFromMenu());
}

void ServiceWindows::encoder() {
    run_->startFlow(encoder_->openFromMenu());
}

void ServiceWindows::emptyCups() {
    emptyCups_->openFromMenu();
}

void ServiceWindows::oscilloscope() {
    oscilloscope_->openFromMenu();
}

void ServiceWindows::tareTable() {
    run_->startFlow(tareTable_->openFromMenu());
}

void ServiceWindows::reset() {
    // Reset has no window: it only confirms and queues requests for the polling loop.
    resetController(*run_);
}

void ServiceWindows::prepare() {
    calibration_->prepare();
}

// Only the window matching the mode is fed, and its feed is awaited, so this step ends once that
// window has taken its reading.
QCoro::Task<> ServiceWindows::feed(int serviceMode) {
    switch (serviceMode) {
    case ServiceRun::kCells:
        co_await cells_->feed();
        break;
    case ServiceRun::kStoredNet:
        co_await storedNet_->feed();
        break;
    case ServiceRun::kCalibration:
        co_await calibration_->feed();
        break;
    case ServiceRun::kEncoder:
        co_await encoder_->feed();
        break;
    case ServiceRun::kEmptyCups:
        co_await emptyCups_->feed();
        break;
    case ServiceRun::kOscilloscope:
        co_await oscilloscope_->feed();
        break;
    // kNoWindow and any value outside 1 to 6 feed nothing.
    default:
        break;
    }
}
