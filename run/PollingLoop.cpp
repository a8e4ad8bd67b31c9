#include "kl2main.h"

#include "MainMenu.h"
#include "StatusPanels.h"
#include "cbarcodeint.h"
#include "clDravo.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

constexpr int kTransferParts = 4;
constexpr int kPercentPerPart = 25;

// Marks the tick as running for as long as it lasts, waits on devices included, so that a tick
// that comes meanwhile (from Timer1, or from the modal loop of a box the tick opened) returns at
// once instead of starting a second tick on top of the first.
class TickGuard {
public:
    explicit TickGuard(bool& running)
        : running_(running) {
        running_ = true;
    }
    ~TickGuard() { running_ = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;

private:
    bool& running_;
};

// The service windows that the tick feeds; 99, an exchange outside the tick, is none of them.
bool serviceWindowOpen(int serviceMode) {
    return serviceMode >= 1 && serviceMode <= 6;
}

} // namespace

void TMain::onTick() {
    if (tickRunning_ || closing_)
        return;
    flows_.start(tick());
}

QCoro::Task<> TMain::tick() {
    TickGuard guard(tickRunning_);

    menu_->setMachineMenusEnabled(state_.connected);
    if (!state_.connected)
        state_.boardIdentified = false;

    if (controller_)
        co_await followController();
    co_await requestEndOfLot();
    takeBarcode();
    if (rejectStation_)
        co_await followRejectStation();
}

QCoro::Task<> TMain::followController() {
    if (state_.calibrationPending) {
        const std::string factors = state_.calibrationData;
        if (co_await controller_->exchange(
                [&factors](cDravo& c) { return c.SetCalibrationFactors(factors); }))
            state_.calibrationPending = false;
    }
    if (state_.transferActive != 0) {
        co_await sendProgramPart();
    } else if (serviceWindowOpen(state_.serviceMode)) {
        co_await runHook(hooks_.feedServiceWindow, state_.serviceMode);
    } else if (state_.serviceMode == 0) {
        if (state_.tickCount >= RunState::kTicksPerQuery) {
            state_.tickCount = 1;
            co_await queryStatus();
        } else {
            ++state_.tickCount;
        }
    }
}

void TMain::startProgramTransfer() {
    state_.transferPart = 1;
    state_.transferPercent = 0;
    state_.transferActive = 1;
}

QCoro::Task<> TMain::sendProgramPart() {
    if (state_.transferPart > kTransferParts) {
        state_.transferActive = 0;
        co_return;
    }
    const std::string part = programStrings_[state_.transferPart - 1];
    co_await controller_->exchange([&part](cDravo& c) { return c.SendLetter("F", part); });
    state_.transferPercent += kPercentPerPart;
    ++state_.transferPart;
    panels_->setText(StatusPanels::kProgress,
                     tr("Trasf.  Programma Kl2 = %1 %").arg(state_.transferPercent, 3));
}

QCoro::Task<> TMain::requestEndOfLot() {
    if (!state_.endLotRequest)
        co_return;
    state_.endLotRequest = false;
    co_await runHook(hooks_.lotEndRequested);
}

void TMain::takeBarcode() {
    if (barcodeReader_ && barcodeReader_->PendingCodes() > 0)
        barcodes_->appendPlainText(QString::fromStdString(barcodeReader_->TakeCode()));
}
