#pragma once

#include "RunState.h"

// Holds serviceMode at 99 while a flow outside the tick talks to a device, so that the ticks
// that come meanwhile leave the status query alone. Flows that overlap share the hold; the last
// to end gives back the mode the first one found.
class OutsideExchange {
public:
    explicit OutsideExchange(RunState& state)
        : state_(state) {
        if (state_.outsideExchanges++ == 0) {
            state_.modeBeforeOutside = state_.serviceMode;
            state_.serviceMode = RunState::kExchangeOutsideLoop;
        }
    }
    ~OutsideExchange() {
        if (--state_.outsideExchanges == 0)
            state_.serviceMode = state_.modeBeforeOutside;
    }
    OutsideExchange(const OutsideExchange&) = delete;
    OutsideExchange& operator=(const OutsideExchange&) = delete;

private:
    RunState& state_;
};
