#pragma once

#include "ControllerRecords.h"
#include "IPort.h"
#include "StreamReader.h"

#include <array>
#include <cstdint>
#include <mutex>

// Reader of the stored-net test stream: "S", line digit, cup (4), tare (4), net (4), CR. It
// keeps the latest values of each line rather than queueing them.
class tTestMemorizzato {
public:
    static constexpr int kLines = 4;

    explicit tTestMemorizzato(IPort& port);

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // The latest values of line 1-4 (any other number reads line 1), right-aligned in 4.
    rcTestMemorizzato Record(int line) const;

private:
    struct LineValues {
        std::int32_t cup = 0;
        std::int32_t tare = 0;
        std::int32_t net = 0;
    };
    void take(std::string_view fields);

    mutable std::mutex mutex_;
    std::array<LineValues, kLines> lines_{};
    StreamReader reader_; // last: its thread stops before what it fills goes
};
