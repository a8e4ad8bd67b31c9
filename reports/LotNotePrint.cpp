#include "LotNotePrint.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QTcpSocket>
#include <QTimer>

namespace {

// One request to the print server on a connection of its own, driven by the socket's signals:
// connect, send, read the answer line; one time limit for it all. It ends once, with the
// answer, and then goes; a client that goes first ends it as unanswered.
class ServerExchange final : public QObject {
public:
    ServerExchange(QObject* parent, int note, int timeoutMs)
        : QObject(parent)
        , note_(note)
        , timeoutMs_(timeoutMs)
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

    ~ServerExchange() override {
        socket_->disconnect(this);
        finish({sent_ ? ServerAnswer::Outcome::NoAnswer : ServerAnswer::Outcome::Unreachable,
                TPrint_boll::tr("stampa annullata: programma in chiusura")});
    }

    QFuture<ServerAnswer> start(const QHostAddress& address, quint16 port) {
        promise_.start();
        timer_.start(timeoutMs_);
        socket_->connectToHost(address, port);
        return promise_.future();
    }

private:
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

    void failed() {
        // Once connected, the request may have reached the server even if the answer never
        // came back.
        finish({sent_ ? ServerAnswer::Outcome::NoAnswer : ServerAnswer::Outcome::Unreachable,
                socket_->errorString()});
    }

    void timedOut() {
        if (sent_)
            finish({ServerAnswer::Outcome::NoAnswer,
                    PrintServerClient::tr("nessuna risposta entro %1 ms").arg(timeoutMs_)});
        else
            finish({ServerAnswer::Outcome::Unreachable,
                    PrintServerClient::tr("nessuna connessione entro %1 ms").arg(timeoutMs_)});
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
        promise_.addResult(answer);
        promise_.finish();
        deleteLater();
    }

    const int note_;
    const int timeoutMs_;
    QTcpSocket* socket_;
    QTimer timer_;
    QPromise<ServerAnswer> promise_;
    QByteArray received_;
    bool sent_ = false;
    bool ended_ = false;
};

} // namespace

PrintServerClient::PrintServerClient(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("ClientSocket1"));
}

QCoro::Task<ServerAnswer> PrintServerClient::ask(int note) {
    auto* exchange = new ServerExchange(this, note, answerTimeoutMs);
    const QFuture<ServerAnswer> answer = exchange->start(address, port);
    co_return co_await answer;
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
    if (!alive) {
        printed.here.notPrinted = TPrint_boll::tr("stampa annullata: programma in chiusura");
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
