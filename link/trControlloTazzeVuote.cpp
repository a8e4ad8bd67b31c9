/*
 * Cuts each empty-cup line into line, cup and deviation fields, all kept as text.
 */
#include "trControlloTazzeVuote.h"

namespace {

rcCOntrolloTazzeVuote parseEmptyCup(FixedFields& fields) {
    rcCOntrolloTazzeVuote record;
    record.line = fields.Take(1);
    record.cup = fields.Take(4);
    record.cupAgain = record.cup;
    // The deviation has no fixed width: it is everything after the cup, sign included.
    record.deviation = fields.Rest();
    return record;
}

} // namespace

tControlloTazzeVuote::tControlloTazzeVuote(IPort& port)
    : QueuedStream(port, 'N', parseEmptyCup) {}
