#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QTcpSocket>
#include <memory>

// A bare HTTP/1.1 client over a blocking socket, for tests: the server runs on its own thread,
// so the test's thread may wait on the socket.
struct HttpReply {
    int status = 0; // 0: the server closed the connection without an answer
    QByteArray headers;
    QByteArray body;
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

class HttpConnection {
public:
    explicit HttpConnection(quint16 port);
    // Over TLS, trusting only this certificate, issued to "localhost".
    HttpConnection(quint16 port, const QSslCertificate& trusted);
    bool connected() const;
    // Sends the bytes as they are and reads one answer.
    HttpReply exchange(const QByteArray& request);
    HttpReply get(const QByteArray& target, const QByteArray& extraHeaders = {});
    // Whether the server closes the connection within a few seconds.
    bool closedByServer();

private:
    std::unique_ptr<QTcpSocket> socket_;
};

// One GET on a connection of its own.
HttpReply httpGet(quint16 port, const QByteArray& target, const QByteArray& extraHeaders = {});
