#pragma once

#include "DataRecords.h"
#include "PrintRequest.h"
#include "printboll.h"

#include <QCoroTask>
#include <QHostAddress>
#include <QObject>

// What the print server said about one request.
struct ServerAnswer {
    enum class Outcome {
        Printed,     // "OK": the server printed the note
        Refused,     // "ERR": the server did not print it
        Unreachable, // no connection: the request never reached a server
        NoAnswer,    // sent, but no answer in time, or one that is not an answer: the server may
                     // still print it
    };
    Outcome outcome = Outcome::Unreachable;
    QString detail; // the server's reason or remark, or why there was no answer
};

// Orv's endpoint for the print server (`ClientSocket1`): 127.0.0.1, port 5430, no connection
// until a request goes out.
class PrintServerClient : public QObject {
    Q_OBJECT
public:
    // The server answers once the note went to the print system: 100 ms for its timer, the
    // archive read, the spooling (about a second with CUPS). Longer than this the end of lot
    // does not wait: it prints the note on this PC.
    static constexpr int kAnswerTimeoutMs = 5000;

    explicit PrintServerClient(QObject* parent = nullptr);
    ~PrintServerClient() override;

    // Sends the request for a stored note on a connection of its own and waits for the answer,
    // at most answerTimeoutMs in all, without holding up the event loop.
    QCoro::Task<ServerAnswer> ask(int note);
    // The program is closing: every request still waiting ends now, unanswered, its flow
    // resumed before this returns; later requests end at once. The window calls it before it
    // goes, so that no flow wakes up after it.
    void shutDown();
    bool closed() const { return closed_; }

    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    quint16 port = kPrintServerPort;
    int answerTimeoutMs = kAnswerTimeoutMs;

private:
    bool closed_ = false;
};

// How the note of a lot that just ended is printed.
struct LotPrintChoice {
    int copies = 1;       // `ncopie`
    bool preview = false; // the main window's "Preview stampa"
    bool remote = false;  // `txremoto`: the print server prints it
};

// Where a lot's note was printed.
struct LotNotePrinted {
    bool serverAsked = false;
    ServerAnswer server;      // when it was asked
    bool printedHere = false; // this PC printed it, or tried to: then here says how it went
    PrintOutcome here;
};

// Prints the lot's note and ends once it is printed or could not be: a note that was not stored
// from the note itself, on this PC; a stored one through the print server when the choice says
// so and the operator did not ask for a preview, else on this PC. When the server did not say
// it printed the note, this PC prints it.
QCoro::Task<LotNotePrinted> printLotNote(TPrint_boll& printing, PrintServerClient& server,
                                         StoredNote note, bool stored, LotPrintChoice choice);

// The line the status bar and the event log carry about note num: where it was printed, why
// the server did not, what failed. Empty for a note printed on this PC as chosen.
QString lotNoteNotice(int num, const LotNotePrinted& printed);
