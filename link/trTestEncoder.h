#pragma once

#include "ControllerRecords.h"
#include "IPort.h"
#include "StreamReader.h"

#include <array>
#include <cstdint>
#include <mutex>

// Reader of the encoder test stream: "T", turn counter (3), value and the last five errors (4
// each), CR. It keeps the latest values rather than queueing them.
class tTestEncoder {
public:
    explicit tTestEncoder(IPort& port);

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // Turn counter, value, errors 1-5, each right-aligned in 4.
    rcTestEncoder Record() const;

private:
    void take(std::string_view fields);

    mutable std::mutex mutex_;
    std::array<std::int32_t, 7> values_{};
    StreamReader reader_; // last: its thread stops before what it fills goes
};
