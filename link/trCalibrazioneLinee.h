#pragma once

#include "ControllerRecords.h"
#include "QueuedStream.h"

// Reader of the line-calibration stream: "P", line (1), passes (4), factor (4), weight (4), CR.
class tCalibrazioneLinee : public QueuedStream<rcCalibrazioneLinee> {
public:
    explicit tCalibrazioneLinee(IPort& port);
};
