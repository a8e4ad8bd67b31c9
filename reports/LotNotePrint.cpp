#include "LotNotePrint.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <coroutine>
#include <optional>
#include <utility>

namespace {

QString closingText() {
    return TPrint_boll::tr("stampa annullata: programma in chiusura");
}

} // namespace

// One request to the print server on a connection of its own, driven by the socket's signals:
// connect, send, read the answer line; one time limit for it all. It ends once, with the
// answer, resuming the flow that waits for it right there, and then goes. A client that shuts
// down ends it as unanswered.
class ServerExchange final : public QObject {
public:
    // What the asking flow awaits; the exchange fills in the answer before it resumes the flow.
    class Answer {
    public:
        explicit Answer(ServerExchange& exchange)
            : exchange_(&exchange) {}
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> flow) {
            exchange_->waiting_ = this;
            flow_ = flow;
            exchange_->start();
            return !answer_; // a connection that failed at once ended the exchange already
        }
        ServerAnswer await_resume() const { return *answer_; }

    private:
        friend class ServerExchange;
        ServerExchange* exchange_;
        std::coroutine_handle<> flow_;
        std::optional<ServerAnswer> answer_;
    };

    ServerExchange(PrintServerClient& client, int note)
        : QObject(&client)
        , client_(client)
        , note_(note)
        , socket_(new QTcpSocket(this)) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { timedOut(); });
        connect(socket_, &QTcpSocket::connected, this, [this] {
            sent_ = true;
            socket_->write(printRequest(note_));
        });
        connect(socket_, &QTcpSocket::readyRead, this, [this] { read(); });
        connect(socket_, &QTcpSocket::errorOccurred, this, [this] { failed(); });
    }

    // Ends the exchange as unanswered because the program is closing.
    void shutDown() { finish(unanswered(closingText())); }

private:
    void start() {
        starting_ = true;
        timer_.start(client_.answerTimeoutMs);
        socket_->connectToHost(client_.address, client_.port);
        starting_ = false;
    }

    // Once connected, the request may have reached the server even if the answer never came.
    ServerAnswer unanswered(const QString& why) const {
        return {sent_ ? ServerAnswer::Outcome::NoAnswer : ServerAnswer::Outcome::Unreachable, why};
    }

    void read() {
        received_ += socket_->readAll();
        const qsizetype lineEnd = received_.indexOf('\n');
        if (lineEnd < 0) {
            if (received_.size() >= kLongestAnswer)
                finish({ServerAnswer::Outcome::NoAnswer, invalid()});
            return;
        }
        const std::optional<PrintAnswer> answer = readPrintAnswer(received_.left(lineEnd + 1));
        const bool ours = answer && (answer->note == note_ || (!answer->printed && !answer->note));
        if (!ours)
            finish({ServerAnswer::Outcome::NoAnswer, invalid()});
        else if (answer->printed)
            finish({ServerAnswer::Outcome::Printed, answer->text});
        else
            finish({ServerAnswer::Outcome::Refused, answer->text});
    }

    void failed() { finish(unanswered(socket_->errorString())); }

    void timedOut() {
        const int limit = client_.answerTimeoutMs;
        finish(unanswered(
            sent_ ? PrintServerClient::tr("nessuna risposta entro %1 ms").arg(limit)
                  : PrintServerClient::tr("nessuna connessione entro %1 ms").arg(limit)));
    }

    QString invalid() const {
        const QByteArray line = received_.left(received_.indexOf('\n')).left(80).trimmed();
        return PrintServerClient::tr("risposta non valida: %1").arg(QString::fromUtf8(line));
    }

    void finish(const ServerAnswer& answer) {
        if (ended_)
            return;
        ended_ = true;
        timer_.stop();
        socket_->abort();
        deleteLater();
        Answer* waiting = std::exchange(waiting_, nullptr);
        if (!waiting)
            return;
        waiting->answer_ = answer;
        // Still inside the awaiter's start: it does not suspend, nothing to resume.
        if (!starting_)
            waiting->flow_.resume();
    }

    PrintServerClient& client_;
    const int note_;
    QTcpSocket* socket_;
    QTimer timer_;
    QByteArray received_;
    Answer* waiting_ = nullptr;
    bool starting_ = false;
    bool sent_ = false;
    bool ended_ = false;
};

PrintServerClient::PrintServerClient(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("ClientSocket1"));
}

PrintServerClient::~PrintServerClient() {
    shutDown();
}

QCoro::Task<ServerAnswer> PrintServerClient::ask(int note) {
    if (closed_)
        co_return ServerAnswer{ServerAnswer::Outcome::Unreachable, closingText()};
    auto* exchange = new ServerExchange(*this, note);
    co_return co_await ServerExchange::Answer(*exchange);
}

void PrintServerClient::shutDown() {
    closed_ = true;
    for (ServerExchange* exchange : findChildren<ServerExchange*>(Qt::FindDirectChildrenOnly))
        exchange->shutDown();
}

QCoro::Task<LotNotePrinted> printLotNote(TPrint_boll& printing, PrintServerClient& server,
                                         StoredNote note, bool stored, LotPrintChoice choice) {
    LotNotePrinted printed;
    const QPointer<TPrint_boll> alive(&printing);
    if (stored && choice.remote && !choice.preview) {
        printed.serverAsked = true;
        printed.server = co_await server.ask(note.num);
        if (printed.server.outcome == ServerAnswer::Outcome::Printed)
            co_return printed;
    }
    printed.printedHere = true;
    // Closing while the server was asked: the end of lot goes on from its print at the next
    // start, so the note is not lost; printing it here now would race the window's end.
    if (!alive || server.closed()) {
        printed.here.notPrinted = closingText();
        co_return printed;
    }
    printed.here =
        co_await printThroughTimer(printing, note, stored, choice.copies, choice.preview);
    co_return printed;
}

QString lotNoteNotice(int num, const LotNotePrinted& printed) {
    using Outcome = ServerAnswer::Outcome;
    if (printed.serverAsked && printed.server.outcome == Outcome::Printed) {
        const QString line =
            PrintServerClient::tr("Bolla %1 stampata dal server di stampa").arg(num);
        // The server's remark is what failed beside the print: its PDF copy.
        return printed.server.detail.isEmpty()
                   ? line
                   : line + QStringLiteral("; ") + printed.server.detail;
    }
    const PrintOutcome& here = printed.here;
    QString line;
    if (!printed.serverAsked) {
        if (!here.printed())
            line = PrintServerClient::tr("Bolla %1 non stampata: %2").arg(num).arg(here.notPrinted);
    } else {
        const QString onThisPc =
            here.printed()
                ? PrintServerClient::tr("bolla %1 stampata su questo PC").arg(num)
                : PrintServerClient::tr("bolla %1 NON stampata: %2").arg(num).arg(here.notPrinted);
        const QString& why = printed.server.detail;
        switch (printed.server.outcome) {
        case Outcome::Unreachable:
            line = PrintServerClient::tr("Server di stampa non raggiungibile (%1): %2")
                       .arg(why, onThisPc);
            break;
        case Outcome::Refused:
            line = PrintServerClient::tr("Il server di stampa non ha stampato la bolla (%1): %2")
                       .arg(why, onThisPc);
            break;
        case Outcome::NoAnswer:
            line = PrintServerClient::tr("Nessuna risposta dal server di stampa (%1): %2; se il "
                                         "server la stampa più tardi, uscirà due volte")
                       .arg(why, onThisPc);
            break;
        case Outcome::Printed:
            break;
        }
    }
    if (!here.pdfProblem.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral("; ")) + here.pdfProblem;
    return line;
}
