#include "kl2main.h"

#include "MainMenu.h"
#include "StatusPanels.h"
#include "cbarcodeint.h"
#include "clDravo.h"
#include "clPellix.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

constexpr int kTicksPerQuery = 12;
constexpr int kTransferParts = 4;
constexpr int kPercentPerPart = 25;

// Marks the tick as running for as long as it lasts, so that a message box opened inside the
// tick (whose modal loop keeps Timer1 firing) cannot start a second tick on top of the first.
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

} // namespace

void TMain::onTick() {
    if (tickRunning_)
        return;
    TickGuard guard(tickRunning_);

    menu_->setMachineMenusEnabled(state_.connected);
    if (!state_.connected)
        state_.boardIdentified = false;

    if (controller_) {
        if (state_.calibrationPending && controller_->SetCalibrationFactors(state_.calibrationData))
            state_.calibrationPending = false;
        if (state_.transferActive != 0) {
            sendProgramPart();
        } else if (state_.serviceMode != 0) {
            if (hooks_.feedServiceWindow)
                hooks_.feedServiceWindow(state_.serviceMode);
        } else if (state_.tickCount >= kTicksPerQuery) {
            state_.tickCount = 1;
            queryStatus();
        } else {
            ++state_.tickCount;
        }
    }
    requestEndOfLot();
    takeBarcode();
    if (rejectStation_)
        followRejectStation();
}

void TMain::startProgramTransfer() {
    state_.transferPart = 1;
    state_.transferPercent = 0;
    state_.transferActive = 1;
}

void TMain::sendProgramPart() {
    if (state_.transferPart > kTransferParts) {
        state_.transferActive = 0;
        return;
    }
    controller_->SendLetter("F", programStrings_[state_.transferPart - 1]);
    state_.transferPercent += kPercentPerPart;
    ++state_.transferPart;
    panels_->setText(StatusPanels::kProgress,
                     tr("Trasf. ") +
                         QStringLiteral(" Programma Kl2 = %1 %").arg(state_.transferPercent, 3));
}

void TMain::requestEndOfLot() {
    if (!state_.endLotRequest || state_.endLotBusy)
        return;
    state_.endLotBusy = true;
    state_.endLotFromLotTotals = true;
    // Without a reject station there is nothing to discharge and no "V" to wait for.
    if (!rejectStation_ || rejectStation_->StationEndOfLot() > 0)
        timer2_->start();
    state_.endLotBusy = false;
    state_.endLotRequest = false;
}

void TMain::takeBarcode() {
    if (barcodeReader_ && barcodeReader_->PendingCodes() > 0)
        barcodes_->appendPlainText(QString::fromStdString(barcodeReader_->TakeCode()));
}
