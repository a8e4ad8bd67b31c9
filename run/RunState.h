#pragma once

#include "ControllerRecords.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

// What the main window knows about the machine between two ticks of the polling loop. Every
// field starts at the value the run needs before the controller has said anything.
struct RunState {
    // serviceMode while an exchange outside the polling loop holds the controller line.
    static constexpr int kExchangeOutsideLoop = 99;
    static constexpr int kUnknownProgram = 9999;
    // The status query comes at every twelfth tick (1.2 s).
    static constexpr int kTicksPerQuery = 12;

    bool connected = false;
    bool boardIdentified = false;
    int boardCode = 0;
    std::string versionText = "-----";
    std::string baseCaption;
    int serviceMode = 0;
    // Starts due, so that the first tick asks the controller at once: the operator sees the
    // machine's state 100 ms after start-up, not 1.2 s.
    int tickCount = kTicksPerQuery;
    rcStateMachine machineState;
    int stateDigit = 0;
    int currentProgram = kUnknownProgram;
    int programToReload = 0;
    bool reconfigure = false;
    bool zeroAfterReset = false;
    bool calibrationPending = false;
    std::string calibrationData;
    int transferActive = 0;
    // 1..4: the next program text to send; past 4 the download ends at the next tick.
    int transferPart = 0;
    int transferPercent = 0;
    // Index 1..69 as the totals pages count them; index 0 is unused.
    std::array<std::int32_t, 70> gradeTotals{};
    // The quality shares of the last stored reading (percQ1 ... percQ5 at 0 ... 4), which the
    // quality alarm compares with its limits.
    std::array<double, 5> percQ{};
    bool qualityAlarm = false;
    // The machine's state "5" (or F9 asking for the lot counters) waits for the next tick.
    bool endLotRequest = false;
    // The counters of the end of lot pending or under way are the lot's; set by its owner only.
    bool endLotFromLotTotals = false;
    bool state5Seen = false;
    int rejectState = 0;
    int rejectCycleOn = 0;
    int rejectDecimals = 0;
    bool rejectDecimalsRead = false;
    bool rejectWeightRequest = false;
    // After the station left a query unanswered, the tick asks it again only from then on.
    std::chrono::steady_clock::time_point rejectQuietUntil{};
    // "errore ciclo on scarti" was shown for the present episode of the station's cycle off.
    bool cycleOffReported = false;
    // Flows outside the tick that hold serviceMode at 99, and the mode they will give back.
    int outsideExchanges = 0;
    int modeBeforeOutside = 0;
    int autoRefreshCountdown = 0;
    bool oldBoardMode = false;
};
