/*
 * A small blocking HTTP/1.1 client for tests that talks to a server on this machine, plainly or
 * over TLS. exchange writes a whole request and reads until the head and Content-Length bytes of
 * body have arrived, until the peer closes, or until five seconds pass with nothing new. A head
 * that never arrives leaves the reply as default-constructed.
 */
#include "HttpClient.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {

constexpr int kWaitMs = 5000;

} // namespace

// A failed connect is not reported here; connected() tells.
HttpConnection::HttpConnection(quint16 port)
    : socket_(std::make_unique<QTcpSocket>()) {
    socket_->connectToHost(QHostAddress::LocalHost, port);
    socket_->waitForConnected(kWaitMs);
}

HttpConnection::HttpConnection(quint16 port, const QSslCertificate& trusted) {
    auto socket = std::make_unique<QSslSocket>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({trusted});
    socket->setSslConfiguration(configuration);
    // Connects by address but checks the certificate against the name localhost, with the given
    // certificate as the only trusted authority.
    socket->connectToHostEncrypted(QStringLiteral("127.0.0.1"), port, QStringLiteral("localhost"));
    socket->waitForEncrypted(kWaitMs);
    socket_ = std::move(socket);
}

bool HttpConnection::connected() const {
    return socket_->state() == QAbstractSocket::ConnectedState;
}

HttpReply HttpConnection::exchange(const QByteArray& request) {
    socket_->write(request);
    socket_->waitForBytesWritten(kWaitMs);
    QByteArray received;
    HttpReply reply;
    qsizetype headEnd = -1;
    qsizetype length = -1;
    for (;;) {
        received += socket_->readAll();
        if (headEnd < 0 && (headEnd = received.indexOf("\r\n\r\n")) >= 0) {
            reply.headers = received.left(headEnd);
            // The status is read from a fixed place: in "HTTP/1.1 200" the code sits at offsets 9
            // to 11.
            reply.status = reply.headers.mid(9, 3).toInt();
            for (const QByteArray& line : reply.headers.split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
        }
        // Without Content-Length, the body runs until the server closes or goes quiet.
        if (headEnd >= 0 && length >= 0 && received.size() >= headEnd + 4 + length)
            break;
        if (socket_->state() != QAbstractSocket::ConnectedState && socket_->bytesAvailable() == 0)
            break;
        // Gives up when five seconds bring nothing while the socket is still connected.
        if (!socket_->waitForReadyRead(kWaitMs) && socket_->bytesAvailable() == 0 &&
            socket_->state() == QAbstractSocket::ConnectedState)
            break;
    }
    if (headEnd >= 0)
        reply.body = received.mid(headEnd + 4, length >= 0 ? length : -1);
    return reply;
}

HttpReply HttpConnection::get(const QByteArray& target, const QByteArray& extraHeaders) {
    return exchange("GET " + target + " HTTP/1.1\r\nHost: localhost\r\n" + extraHeaders + "\r\n");
}

bool HttpConnection::closedByServer() {
    if (socket_->state() == QAbstractSocket::UnconnectedState)
        return true;
    socket_->readAll();
    return socket_->waitForDisconnected(kWaitMs);
}

HttpReply httpGet(quint16 port, const QByteArray& target, const QByteArray& extraHeaders) {
    HttpConnection connection(port);
    return connection.get(target, extraHeaders);
}
