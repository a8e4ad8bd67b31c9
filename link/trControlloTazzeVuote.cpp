#include "trControlloTazzeVuote.h"

#include "FixedFields.h"

tControlloTazzeVuote::tControlloTazzeVuote(IPort& port)
    : reader_(port, 'N', [this](std::string_view line) {
        FixedFields fields(line);
        rcCOntrolloTazzeVuote record;
        record.line = fields.Take(1);
        record.cup = fields.Take(4);
        record.cupAgain = record.cup;
        record.deviation = fields.Rest();
        records_.Push(std::move(record));
    }) {}
