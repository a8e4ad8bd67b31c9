#include "trCalibrazioneLinee.h"

#include "FixedFields.h"

tCalibrazioneLinee::tCalibrazioneLinee(IPort& port)
    : reader_(port, 'P', [this](std::string_view line) {
        FixedFields fields(line);
        rcCalibrazioneLinee record;
        record.line = fields.Take(1);
        record.passes = fields.Take(4);
        record.factor = fields.Take(4);
        record.weight = fields.Take(4);
        records_.Push(std::move(record));
    }) {}
