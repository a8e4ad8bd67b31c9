#include "kl2main.h"

#include "MachineTexts.h"
#include "OperatorBoxes.h"
#include "StatusPanels.h"
#include "clPellix.h"

#include <QTimer>
#include <cmath>

namespace {

constexpr int kDischargeMarginMs = 1000;
constexpr int kTenthsToMs = 100;

bool stationIsWeighing(int state) {
    return state >= 2 && state <= 5;
}

// Grams in one unit of the station's scale, by its decimals code; 0 for a code it never sends.
int gramsPerUnit(int decimalsCode) {
    switch (decimalsCode) {
    case 0:
        return 1000;
    case 1:
        return 100;
    case 2:
        return 10;
    case 3:
        return 1;
    default:
        return 0;
    }
}

} // namespace

bool TMain::readStationParameters() {
    double fillTime = 0;
    double dischargeTime = 0;
    int cycleOn = 0;
    int state = 0;
    if (rejectStation_->StationParameters(fillTime, dischargeTime, cycleOn, state) <= 0)
        return false;
    state_.rejectCycleOn = cycleOn;
    state_.rejectState = state;
    const int interval = int(std::lround(dischargeTime * kTenthsToMs)) + kDischargeMarginMs;
    if (timer2_->interval() != interval)
        timer2_->setInterval(interval);
    if (cycleOn == 0 && rejectStation_->StationCycleOn() <= 0)
        boxes_.information(tr("errore ciclo on scarti"));
    return true;
}

void TMain::followRejectStation() {
    // Asked until the station answers it: a code lost once would leave Q5 unweighed all day.
    if (readStationParameters() && !state_.rejectDecimalsRead) {
        const int decimals = rejectStation_->StationDecimals();
        if (decimals >= 0) {
            state_.rejectDecimals = decimals;
            state_.rejectDecimalsRead = true;
        }
    }
    if (state_.rejectCycleOn <= 0)
        return;
    panels_->setText(StatusPanels::kRejectState, rejectStateText(state_.rejectState));
    if (!stationIsWeighing(state_.rejectState) && !state_.rejectWeightRequest)
        return;
    double first = 0;
    double weight = 0;
    if (rejectStation_->StationWeights(first, weight) <= 0) {
        panels_->setText(StatusPanels::kRejectState, tr("? - errore scarti "));
        return;
    }
    state_.rejectWeightRequest = false;
    // A weight is only turned into grams on the scale the station has told.
    const int factor = state_.rejectDecimalsRead ? gramsPerUnit(state_.rejectDecimals) : 0;
    if (factor)
        state_.gradeTotals[69] = std::int32_t(std::lround(weight * factor));
}

void TMain::refreshDischargeTimes() {
    if (!rejectStation_)
        return;
    state_.serviceMode = RunState::kExchangeOutsideLoop;
    readStationParameters();
    state_.serviceMode = 0;
}
