#pragma once

#include "ControllerRecords.h"
#include "IPort.h"
#include "RecordQueue.h"
#include "StreamReader.h"

#include <mutex>
#include <string>

// Reader of the oscilloscope stream: "O", cup (4), minimum (4), maximum (4), 100 samples of 4,
// CR. Keeps the last trace line as received, for the oscilloscope log.
class tTracciaGrafica {
public:
    // traceLog 1 asks the link to log every trace line.
    tTracciaGrafica(IPort& port, int traceLog);

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // The oldest trace not yet taken; false when none is waiting.
    bool Pop(rcTracciaGrafica& record) { return records_.Pop(record); }
    // Traces lost because the queue was full (see RecordQueue).
    std::size_t Dropped() const { return records_.Dropped(); }
    // The last complete trace line, from "O" to its CR included; empty before the first.
    std::string LastTraceLine() const;
    int TraceLog() const { return traceLog_; }

private:
    void take(std::string_view fields);

    const int traceLog_;
    mutable std::mutex lastLineMutex_;
    std::string lastLine_;
    RecordQueue<rcTracciaGrafica> records_;
    StreamReader reader_; // last: its thread stops before what it fills goes
};
