#pragma once

#include "FixedFields.h"
#include "IPort.h"
#include "RecordQueue.h"
#include "StreamReader.h"

#include <string_view>

// A streamed test whose every line becomes one record, queued for the main thread in the order
// the lines came.
template <typename Record> class QueuedStream {
public:
    using Parse = Record (*)(FixedFields& fields);

    QueuedStream(IPort& port, char marker, Parse parse)
        : reader_(port, marker, [this, parse](std::string_view line) {
            FixedFields fields(line);
            records_.Push(parse(fields));
        }) {}

    void Start() { reader_.Start(); }
    void Terminate() { reader_.Terminate(); }
    // The oldest record not yet taken; false when none is waiting.
    bool Pop(Record& record) { return records_.Pop(record); }
    // Records lost because the queue was full (see RecordQueue).
    std::size_t Dropped() const { return records_.Dropped(); }

private:
    RecordQueue<Record> records_;
    StreamReader reader_; // last: its thread stops before the queue goes
};
