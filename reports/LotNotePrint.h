#pragma once

#include "DataRecords.h"
#include "PrintRequest.h"

#include <QHostAddress>
#include <QObject>
#include <functional>

class TPrint_boll;

// Orv's endpoint for the print server (`ClientSocket1`): 127.0.0.1, port 5430, no connection
// until a request goes out.
class PrintServerClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 2000;
    using Done = std::function<void(const QString& problem)>;

    explicit PrintServerClient(QObject* parent = nullptr);

    // Sends the request for a stored note on a connection of its own and closes it; the server
    // answers nothing. done follows from the event loop: with nothing when the request went
    // out, else why not (nobody listening, no connection within the time). It never runs once
    // this object is gone.
    void send(int note, Done done);

    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = kPrintServerPort;
};

// How the note of a lot that just ended is printed.
struct LotPrintChoice {
    int copies = 1;       // `ncopie`
    bool preview = false; // the main window's "Preview stampa"
    bool remote = false;  // `txremoto`: the print server prints it
};

// Prints the lot's note: a note that was not stored from the note itself, on this PC; a stored
// one through the print server when the choice says so and the operator did not ask for a
// preview, else on this PC. When the server cannot be reached the note is printed here all the
// same, and printedHere learns why.
void printLotNote(TPrint_boll& printing, PrintServerClient& server, const StoredNote& note,
                  bool stored, const LotPrintChoice& choice,
                  std::function<void(const QString& why)> printedHere);
