#include "GuardedTcpServer.h"

#include "ApiJson.h"
#include "RequestSizeLimit.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

// An answer that ends the connection, written before the HTTP server has the socket.
void refuse(QTcpSocket* socket, QByteArrayView statusLine, const QString& message) {
    const QByteArray body = QJsonDocument(errorJson(message)).toJson(QJsonDocument::Compact);
    QByteArray answer = "HTTP/1.1 " + statusLine.toByteArray() + "\r\n";
    answer += "Content-Type: application/json\r\nConnection: close\r\nContent-Length: " +
              QByteArray::number(body.size()) + "\r\n\r\n" + body;
    socket->write(answer);
    socket->disconnectFromHost();
}

} // namespace

GuardedTcpServer::GuardedTcpServer(const WebLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , limits_(limits) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (open_ >= limits_.maxClients) {
        refuse(socket, "503 Service Unavailable", QStringLiteral("too many clients"));
        return;
    }
    ++open_;
    connect(socket, &QTcpSocket::disconnected, this, [this] { --open_; });
    watch(socket);
    addPendingConnection(socket);
}

void GuardedTcpServer::watch(QTcpSocket* socket) {
    auto* idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(limits_.idleTimeout);
    connect(idle, &QTimer::timeout, socket, &QTcpSocket::abort);
    idle->start();
    connect(socket, &QTcpSocket::bytesWritten, idle, qOverload<>(&QTimer::start));

    // Connected before the HTTP server connects its own, so this sees each chunk first.
    auto size = std::make_shared<RequestSizeLimit>(limits_.maxHeadBytes, limits_.maxBodyBytes);
    connect(socket, &QTcpSocket::readyRead, socket, [socket, idle, size] {
        idle->start();
        const RequestSize verdict = size->take(socket->peek(socket->bytesAvailable()));
        if (verdict == RequestSize::Within)
            return;
        socket->readAll();
        disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        switch (verdict) {
        case RequestSize::HeadTooLong:
            refuse(socket, "431 Request Header Fields Too Large",
                   QStringLiteral("request line and headers too long"));
            break;
        case RequestSize::BodyTooLong:
            refuse(socket, "413 Content Too Large", QStringLiteral("request body too long"));
            break;
        case RequestSize::BodyUnsized:
            refuse(socket, "411 Length Required",
                   QStringLiteral("a request body needs its Content-Length"));
            break;
        case RequestSize::Within:
            break;
        }
    });
}
