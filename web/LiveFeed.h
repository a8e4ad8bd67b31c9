#pragma once

#include "LiveSnapshotBoard.h"
#include "WebAccessCheck.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QAbstractHttpServer;
class QWebSocket;

// The live page's WebSocket: each client admitted gets the latest status and totals at once,
// then every snapshot the run publishes after it. A client not admitted is closed with the
// policy-violation code. The board is looked at only while a client is connected, a few times a
// second: with none, nothing here wakes, and the run's publishing costs what it did. A client is
// pinged every pingEvery (a browser answers by itself); one that did not answer the last ping is
// dropped, so a peer gone without closing frees its place within two pings. A client admitted by
// a session's cookie is closed with the policy-violation code as the session ends: at once when
// it logs out, at the next ping when it expires.
class LiveFeed : public QObject {
public:
    static constexpr char kPath[] = "/api/v1/live";

    LiveFeed(QAbstractHttpServer& http, const LiveSnapshotBoard& board, WebAccessCheck& access,
             std::chrono::milliseconds pingEvery,
             std::chrono::milliseconds lookEvery = std::chrono::milliseconds(250));
    ~LiveFeed() override;

    // {"status": {...}, "totals": {...}}, the answers of /api/v1/status and /api/v1/totals.
    static QByteArray message(const LiveSnapshot& snapshot);

private:
    void accept();
    // Whether the handshake's client, "Authorization" and "Cookie" admit it; the session that
    // did is remembered.
    bool admitted(QWebSocket* socket);
    void endSession(const QByteArray& session);
    void sendNewer();
    void ping();
    // Sends to one client; one whose unsent messages pile up (a stalled browser) is dropped.
    void send(QWebSocket* socket, const QString& message);
    void forget(QWebSocket* socket);

    QAbstractHttpServer& http_;
    const LiveSnapshotBoard& board_;
    WebAccessCheck& access_;
    QTimer look_;
    QTimer ping_;
    std::vector<QWebSocket*> clients_;
    // Pinged and not heard from since.
    std::set<QWebSocket*> unanswered_;
    // The clients a session admitted, by its value.
    std::map<QWebSocket*, QByteArray> sessionByClient_;
    std::shared_ptr<const LiveSnapshot> sent_;
};
