#pragma once

#include "ControllerRecords.h"
#include "IPort.h"
#include "RecordQueue.h"
#include "StreamReader.h"

// Reader of the line-calibration stream: "P", line (1), passes (4), factor (4), weight (4), CR.
class tCalibrazioneLinee {
public:
    explicit tCalibrazioneLinee(IPort& port);

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // The oldest record not yet taken; false when none is waiting.
    bool Pop(rcCalibrazioneLinee& record) { return records_.Pop(record); }

private:
    RecordQueue<rcCalibrazioneLinee> records_;
    StreamReader reader_; // last: its thread stops before the queue goes
};
