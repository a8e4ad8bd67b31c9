#pragma once

#include "WebConfig.h"

#include <QSslConfiguration>
#include <QTcpServer>
#include <memory>
#include <optional>

class QHostAddress;

// The listening socket under the HTTP server, which itself sets no limits: a client beyond the
// cap is answered 503 and closed, a connection that stays silent past the idle time-out is
// closed, and one whose request line and headers pass the size limit is answered 431 (413 a
// body announced beyond its limit, 411 one of no stated length) and closed before the HTTP server
// sees a byte of it. A request's line, headers and body must all come within the idle time, so
// that a client trickling them a byte at a time is closed too. A client that asks again while
// more than maxUnreadBytes of its answers wait unsent is closed. A connection counts until its
// socket is gone, one the HTTP server hands over as a WebSocket too (it then disconnects every
// signal of the socket).
class GuardedTcpServer : public QTcpServer {
public:
    explicit GuardedTcpServer(const WebLimits& limits, QObject* parent = nullptr);

    // Serves over TLS from now on: each connection a QSslSocket whose handshake starts as it is
    // taken, so that the limits count the same connections and bytes the HTTP server reads.
    void encrypt(const QSslConfiguration& configuration) { tls_ = configuration; }

    int openConnections() const { return *open_; }
    // The connection from peer, upgraded to a WebSocket: whoever took it closes it now, and the
    // idle time-out no longer applies (a live page may stay silent for hours).
    void keepOpen(const QHostAddress& peer, quint16 peerPort);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watch(QTcpSocket* socket);

    WebLimits limits_;
    std::optional<QSslConfiguration> tls_;
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
};
