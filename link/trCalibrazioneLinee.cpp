/*
 * Cuts each calibration line into line (1), passes, factor and weight (4 each), kept as text.
 */
#include "trCalibrazioneLinee.h"

namespace {

rcCalibrazioneLinee parseCalibration(FixedFields& fields) {
    rcCalibrazioneLinee record;
    // Fields are taken in order, so their order here fixes the columns.
    record.line = fields.Take(1);
    record.passes = fields.Take(4);
    record.factor = fields.Take(4);
    record.weight = fields.Take(4);
    return record;
}

} // namespace

tCalibrazioneLinee::tCalibrazioneLinee(IPort& port)
    : QueuedStream(port, 'P', parseCalibration) {}
