#pragma once

#include "ControllerRecords.h"
#include "IPort.h"
#include "RecordQueue.h"
#include "StreamReader.h"

// Reader of the empty-cup check stream: "N", line (1), cup (4), signed deviation up to CR.
class tControlloTazzeVuote {
public:
    explicit tControlloTazzeVuote(IPort& port);

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // The oldest record not yet taken; false when none is waiting.
    bool Pop(rcCOntrolloTazzeVuote& record) { return records_.Pop(record); }

private:
    RecordQueue<rcCOntrolloTazzeVuote> records_;
    StreamReader reader_; // last: its thread stops before the queue goes
};
