#include "kl2main.h"

#include "MachineTexts.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "RejectScale.h"
#include "StatusPanels.h"
#include "clPellix.h"
#include "errmap.h"

#include <QTimer>
#include <cmath>

namespace {

constexpr int kDischargeMarginMs = 1000;
constexpr int kTenthsToMs = 100;
// How often a station that stopped answering is asked again by the tick.
constexpr std::chrono::seconds kSilentStationRetry{1};

bool stationIsWeighing(int state) {
    return state >= 2 && state <= 5;
}

struct StationParameters {
    double dischargeTime = 0;
    int cycleOn = 0;
    int state = 0;
};

// What one of the tick's station queries brought, and whether the station was silent.
template <typename Value> struct StationReply {
    std::optional<Value> value;
    bool silent = false;
};

// The parameters and, asked in the same exchange, the weights.
struct StationReading {
    StationReply<StationParameters> parameters;
    bool weighed = false;
    std::optional<double> weight; // none when the station did not give the weights
};

StationReply<StationParameters> askParameters(cPellix& s) {
    double fillTime = 0;
    StationParameters p;
    const bool ok = s.StationParameters(fillTime, p.dischargeTime, p.cycleOn, p.state) > 0;
    return {ok ? std::optional(p) : std::nullopt, s.Silent()};
}

std::optional<double> askWeight(cPellix& s) {
    double first = 0;
    double second = 0;
    return s.StationWeights(first, second) > 0 ? std::optional(second) : std::nullopt;
}

bool weightWanted(int state, bool requested) {
    return stationIsWeighing(state) || requested;
}

// Takes what a parameters query brought into the run state; the cycle found off is told once.
// False when the station gave no parameters.
QCoro::Task<bool> takeParameters(const StationReply<StationParameters>& reply, RunState& state,
                                 QTimer& timer2, StationLane& station, OperatorBoxes& boxes) {
    state.rejectQuietUntil = reply.silent ? std::chrono::steady_clock::now() + kSilentStationRetry
                                          : std::chrono::steady_clock::time_point{};
    if (!reply.value)
        co_return false;
    const StationParameters& p = *reply.value;
    state.rejectCycleOn = p.cycleOn;
    state.rejectState = p.state;
    const int interval = int(std::lround(p.dischargeTime * kTenthsToMs)) + kDischargeMarginMs;
    if (timer2.interval() != interval)
        timer2.setInterval(interval);
    if (p.cycleOn != 0) {
        state.cycleOffReported = false;
    } else if (!state.cycleOffReported &&
               !co_await station.exchange([](cPellix& s) { return s.StationCycleOn() > 0; })) {
        // Once for each time the cycle is found off: a box at every tick would leave the
        // operator nothing but boxes to close, and the machine unwatched meanwhile.
        state.cycleOffReported = true;
        boxes.information(TMain::tr("errore ciclo on scarti"));
    }
    co_return true;
}

} // namespace

QCoro::Task<bool> TMain::readStationParameters() {
    const auto reply =
        co_await rejectStation_->exchange([](cPellix& s) { return askParameters(s); });
    co_return co_await takeParameters(reply, state_, *timer2_, *rejectStation_, boxes_);
}

QCoro::Task<> TMain::followRejectStation() {
    // A station that stopped answering is asked once a second, not at every tick.
    if (std::chrono::steady_clock::now() < state_.rejectQuietUntil)
        co_return;
    StationReading reading;
    if (state_.rejectDecimalsRead) {
        // Once the scale is known nothing goes between the parameters and the weights, so a
        // station that is weighing is asked both in one exchange: each exchange costs a wake-up
        // of the station's thread and one of this thread, ten times a second.
        const bool requested = state_.rejectWeightRequest;
        reading = co_await rejectStation_->exchange([requested](cPellix& s) {
            StationReading r{askParameters(s), false, std::nullopt};
            const auto& p = r.parameters.value;
            if (p && p->cycleOn > 0 && weightWanted(p->state, requested)) {
                r.weighed = true;
                r.weight = askWeight(s);
            }
            return r;
        });
        co_await takeParameters(reading.parameters, state_, *timer2_, *rejectStation_, boxes_);
    } else if (co_await readStationParameters()) {
        // Asked until the station answers it: a code lost once would leave Q5 unweighed all day.
        const auto decimals = co_await rejectStation_->exchange([](cPellix& s) {
            const int code = s.StationDecimals();
            return code >= 0 ? std::optional(code) : std::nullopt;
        });
        if (decimals) {
            state_.rejectDecimals = *decimals;
            state_.rejectDecimalsRead = true;
        }
    }
    if (state_.rejectCycleOn <= 0)
        co_return;
    panels_->setText(StatusPanels::kRejectState, rejectStateText(state_.rejectState));
    if (!weightWanted(state_.rejectState, state_.rejectWeightRequest))
        co_return;
    std::optional<double> weight = reading.weight;
    if (!reading.weighed)
        weight = co_await rejectStation_->exchange([](cPellix& s) { return askWeight(s); });
    if (!weight) {
        panels_->setTranslatedText(StatusPanels::kRejectState, "TMain",
                                   QT_TR_NOOP("? - errore scarti "));
        co_return;
    }
    state_.rejectWeightRequest = false;
    // A weight is only turned into grams on the scale the station has told.
    const int factor = state_.rejectDecimalsRead ? gramsPerUnit(state_.rejectDecimals) : 0;
    if (factor)
        state_.gradeTotals[69] = std::int32_t(std::lround(*weight * factor));
}

void TMain::refreshDischargeTimes() {
    flows_.start(dischargeTimesFlow());
}

QCoro::Task<> TMain::dischargeTimesFlow() {
    if (!rejectStation_)
        co_return;
    const OutsideExchange hold(state_);
    co_await readStationParameters();
}

void TMain::showErrorMap() {
    flows_.start(errorMapFlow());
}

QCoro::Task<> TMain::errorMapFlow() {
    // The flags are the station link's; they are read where it runs.
    std::array<bool, cPellix::kErrorCodes> flags{};
    if (rejectStation_)
        flags = co_await rejectStation_->exchange([](cPellix& s) { return s.ErrorFlags(); });
    errorMap_->showFlags(flags);
    errorMap_->exec();
}
