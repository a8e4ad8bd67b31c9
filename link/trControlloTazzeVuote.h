#pragma once

#include "ControllerRecords.h"
#include "QueuedStream.h"

// Reader of the empty-cup check stream: "N", line (1), cup (4), signed deviation up to CR.
class tControlloTazzeVuote : public QueuedStream<rcCOntrolloTazzeVuote> {
public:
    explicit tControlloTazzeVuote(IPort& port);
};
