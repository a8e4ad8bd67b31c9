#include "GuardedTcpServer.h"

#include "ApiJson.h"
#include "RequestSizeLimit.h"

#include <QJsonDocument>
#include <QSslSocket>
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

// Counts its socket as an open connection for as long as it is the socket's child.
class OpenConnection : public QObject {
public:
    OpenConnection(QTcpSocket* socket, std::shared_ptr<int> open)
        : QObject(socket)
        , open_(std::move(open)) {
        ++*open_;
    }
    ~OpenConnection() override { --*open_; }

private:
    std::shared_ptr<int> open_;
};

// The 503 of a client beyond the cap. Over TLS it can only go once the handshake is done; a
// client that never finishes it is closed at the idle time.
void turnAway(QTcpSocket* socket, std::chrono::milliseconds idleTimeout) {
    const auto answer = [socket] {
        refuse(socket, "503 Service Unavailable", QStringLiteral("too many clients"));
    };
    auto* tls = qobject_cast<QSslSocket*>(socket);
    if (!tls || tls->isEncrypted()) {
        answer();
        return;
    }
    QObject::connect(tls, &QSslSocket::encrypted, tls, answer);
    QTimer::singleShot(idleTimeout, tls, &QSslSocket::abort);
}

// A connection that takes nothing more to send while more than `unread` bytes still wait for the
// client: one pipelining requests for Chart.js and reading nothing would have some 200 kB each
// pile up in the program's memory. It is closed instead. An answer begun within the limit goes
// whole, however large (an export, a PDF).
template <class Socket> class BoundedSocket : public Socket {
public:
    BoundedSocket(qint64 unread, QObject* parent)
        : Socket(parent)
        , unread_(unread) {}

protected:
    qint64 writeData(const char* data, qint64 size) override {
        if (this->bytesToWrite() > unread_) {
            // Closed once the HTTP server is done with the socket, not amid its writing.
            QMetaObject::invokeMethod(this, &QAbstractSocket::abort, Qt::QueuedConnection);
            return -1;
        }
        return Socket::writeData(data, size);
    }

private:
    qint64 unread_;
};

void startEncryption(QSslSocket* socket, const QSslConfiguration& configuration) {
    socket->setSslConfiguration(configuration);
    // A client speaking plain HTTP, or no TLS this server offers, is closed without a word.
    QObject::connect(socket, &QSslSocket::errorOccurred, socket,
                     [socket](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::SslHandshakeFailedError)
                             socket->abort();
                     });
    socket->startServerEncryption();
}

} // namespace

GuardedTcpServer::GuardedTcpServer(const WebLimits& limits, QObject* parent)
    : QTcpServer(parent)
    , limits_(limits) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    QTcpSocket* socket =
        tls_ ? static_cast<QTcpSocket*>(new BoundedSocket<QSslSocket>(limits_.maxUnreadBytes, this))
             : new BoundedSocket<QTcpSocket>(limits_.maxUnreadBytes, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Before anything is written, the 503 included: it goes out once the handshake is done.
    if (tls_)
        startEncryption(static_cast<QSslSocket*>(socket), *tls_);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (*open_ >= limits_.maxClients) {
        turnAway(socket, limits_.idleTimeout);
        return;
    }
    new OpenConnection(socket, open_);
    watch(socket);
    addPendingConnection(socket);
}

void GuardedTcpServer::keepOpen(const QHostAddress& peer, quint16 peerPort) {
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly))
        if (socket->peerPort() == peerPort && socket->peerAddress() == peer)
            delete socket->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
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
        const RequestSize verdict = size->take(socket->peek(socket->bytesAvailable()));
        if (verdict == RequestSize::Within) {
            // A request must come whole within the idle time: one trickled a byte at a time
            // would otherwise hold its place for ever.
            if (!size->midRequest())
                idle->start();
            return;
        }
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
