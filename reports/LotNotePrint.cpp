#include "LotNotePrint.h"

#include "printboll.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

PrintServerClient::PrintServerClient(QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("ClientSocket1"));
}

void PrintServerClient::send(int note, Done done) {
    auto* socket = new QTcpSocket(this);
    const QByteArray request = printRequest(note);
    // Whichever comes first ends the request: all bytes written, an error, the time-out.
    const auto finish = std::make_shared<Done>(std::move(done));
    const auto end = [socket, finish](const QString& problem) {
        if (!*finish)
            return;
        const Done report = std::exchange(*finish, nullptr);
        if (problem.isEmpty())
            socket->disconnectFromHost();
        else
            socket->abort();
        socket->deleteLater();
        report(problem);
    };
    auto written = std::make_shared<qint64>(0);
    connect(socket, &QTcpSocket::connected, socket, [socket, request] { socket->write(request); });
    connect(socket, &QTcpSocket::bytesWritten, socket,
            [end, written, size = request.size()](qint64 n) {
                if ((*written += n) >= size)
                    end({});
            });
    connect(socket, &QTcpSocket::errorOccurred, socket,
            [end, socket] { end(socket->errorString()); });
    QTimer::singleShot(kTimeoutMs, socket, [end] {
        end(PrintServerClient::tr("nessuna risposta entro %1 ms").arg(kTimeoutMs));
    });
    socket->connectToHost(address, port);
}

void printLotNote(TPrint_boll& printing, PrintServerClient& server, const StoredNote& note,
                  bool stored, const LotPrintChoice& choice,
                  std::function<void(const QString& why)> printedHere) {
    if (!stored) {
        printing.requestLotNotePrint(note, choice.copies, choice.preview);
        return;
    }
    if (!choice.remote || choice.preview) {
        printing.requestNotePrint(note.num, choice.copies, choice.preview);
        return;
    }
    server.send(note.num, [target = QPointer<TPrint_boll>(&printing), num = note.num, choice,
                           printedHere = std::move(printedHere)](const QString& problem) {
        if (problem.isEmpty() || !target)
            return;
        target->requestNotePrint(num, choice.copies, false);
        printedHere(problem);
    });
}
