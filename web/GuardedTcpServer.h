#pragma once

#include "WebConfig.h"

#include <QSslConfiguration>
#include <QTcpServer>
#include <optional>

// The listening socket under the HTTP server, which itself sets no limits: a client beyond the
// cap is answered 503 and closed, a connection that stays silent past the idle time-out is
// closed, and one whose request line and headers pass the size limit is answered 431 (413 a
// body announced beyond its limit, 411 one of no stated length) and closed before the HTTP server
// sees a byte of it.
class GuardedTcpServer : public QTcpServer {
public:
    explicit GuardedTcpServer(const WebLimits& limits, QObject* parent = nullptr);

    // Serves over TLS from now on: each connection a QSslSocket whose handshake starts as it is
    // taken, so that the limits count the same connections and bytes the HTTP server reads.
    void encrypt(const QSslConfiguration& configuration) { tls_ = configuration; }

    int openConnections() const { return open_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void watch(QTcpSocket* socket);

    WebLimits limits_;
    std::optional<QSslConfiguration> tls_;
    int open_ = 0;
};
