/*
 * Pushes published snapshots to the live page's WebSocket clients. accept takes each new socket,
 * refuses it unless path, Host and access all pass, frees it from the listening server's idle
 * time-out and sends it the current snapshot. From then on look_ runs sendNewer and ping_ runs
 * ping. clients_, unanswered_ and sessionByClient_ name the same sockets, and forget, reached from
 * each socket's disconnected signal, takes a socket out of all three.
 */
#include "LiveFeed.h"

#include "ApiJson.h"
#include "GuardedTcpServer.h"
#include "HostCheck.h"

#include <QAbstractHttpServer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QWebSocket>
#include <algorithm>

namespace {

// Some twenty snapshots a client has not taken yet.
constexpr qint64 kMaxUnsent = 64 * 1024;
// What a page may send: the feed reads nothing from it.
constexpr quint64 kMaxIncoming = 1024;

} // namespace

LiveFeed::LiveFeed(QAbstractHttpServer& http, const LiveSnapshotBoard& board,
                   WebAccessCheck& access, std::chrono::milliseconds pingEvery,
                   std::chrono::milliseconds lookEvery)
    : http_(http)
    , board_(board)
    , access_(access) {
    access_.onSessionEnded([this](const QByteArray& session) { endSession(session); });
    look_.setInterval(lookEvery);
    connect(&look_, &QTimer::timeout, this, &LiveFeed::sendNewer);
    ping_.setInterval(pingEvery);
    connect(&ping_, &QTimer::timeout, this, &LiveFeed::ping);
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this, &LiveFeed::accept);
}

LiveFeed::~LiveFeed() {
    // The callback holds this, so it is cleared first: a session ending after the feed is gone
    // would otherwise call endSession on a destroyed object.
    access_.onSessionEnded({});
    // The sockets go before the server whose listening socket their connections came from.
    for (QWebSocket* socket : std::exchange(clients_, {})) {
        // Cut from this feed first, so that a disconnected signal from the abort does not run
        // forget on a socket deleted just below.
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

QByteArray LiveFeed::message(const LiveSnapshot& snapshot) {
    const QJsonObject message{{QStringLiteral("status"), statusJson(snapshot)},
                              {QStringLiteral("totals"), totalsJson(snapshot)}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// One signal may stand for several handshakes, so every pending one is taken. disconnected is
// connected before the checks, so a socket refused below also reaches forget and is deleted there,
// though it is in no list.
void LiveFeed::accept() {
    while (http_.hasPendingWebSocketConnections()) {
        QWebSocket* socket = http_.nextPendingWebSocketConnection().release();
        socket->setParent(this);
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { forget(socket); });
        // Nothing a page sends is read: a message that would pile up is refused at once.
        socket->setMaxAllowedIncomingFrameSize(kMaxIncoming);
        socket->setMaxAllowedIncomingMessageSize(kMaxIncoming);
        const QNetworkRequest& handshake = socket->request();
        // admitted is checked last, so a session is remembered only for a socket that also passed
        // the path and Host checks.
        if (socket->requestUrl().path() != QLatin1String(kPath) ||
            !hostAdmitted(boundAddress(http_), handshake.rawHeader("Host")) || !admitted(socket)) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("a valid access token is needed"));
            continue;
        }
        // The connection is kept open by this feed from now on, not by the HTTP server's time-out.
        for (QTcpServer* server : http_.servers())
            if (auto* guarded = dynamic_cast<GuardedTcpServer*>(server))
                guarded->keepOpen(socket->peerAddress(), socket->peerPort());
        connect(socket, &QWebSocket::pong, this, [this, socket] { unanswered_.erase(socket); });
        clients_.push_back(socket);
        look_.start();
        // Left alone when already running, so that each new client does not push back the next
        // ping of those already connected.
        if (!ping_.isActive())
            ping_.start();
        // Sent here directly because sendNewer skips a snapshot equal to sent_; otherwise a client
        // joining between publications would wait for the next one.
        if (const auto snapshot = board_.current())
            send(socket, QString::fromUtf8(message(*snapshot)));
    }
}

bool LiveFeed::admitted(QWebSocket* socket) {
    const QNetworkRequest& handshake = socket->request();
    const QByteArray cookie = handshake.rawHeader("Cookie");
    if (access_.check(socket->peerAddress(), handshake.rawHeader("Authorization"), cookie) !=
        WebAccessCheck::Access::Admitted)
        return false;
    // A client stored with no session value is never closed by endSession or by ping's session
    // check.
    const QByteArray session = access_.liveSession(cookie);
    if (!session.isEmpty())
        sessionByClient_[socket] = session;
    return true;
}

void LiveFeed::endSession(const QByteArray& session) {
    // Loops over a copy, since closing may reach forget, which erases from the map.
    for (const auto& [socket, itsSession] : std::map(sessionByClient_))
        if (itsSession == session)
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("the session has ended"));
}

void LiveFeed::sendNewer() {
    const auto snapshot = board_.current();
    // Compared by pointer: each publication is a new shared_ptr, so an unchanged pointer means
    // nothing new since the last send.
    if (!snapshot || snapshot == sent_)
        return;
    sent_ = snapshot;
    const QString text = QString::fromUtf8(message(*snapshot));
    for (QWebSocket* socket : std::vector(clients_))
        send(socket, text);
}

void LiveFeed::ping() {
    for (const auto& client : std::map(sessionByClient_))
        if (!access_.sessionLives(client.second))
            endSession(client.second);
    for (QWebSocket* socket : std::vector(clients_)) {
        // Still in unanswered_ means the last ping got no pong. With pings every 30 s, a peer gone
        // just after a pong is pinged at the next tick and aborted at the one after.
        if (unanswered_.count(socket) > 0) {
            socket->abort();
            continue;
        }
        unanswered_.insert(socket);
        socket->ping();
    }
}

void LiveFeed::send(QWebSocket* socket, const QString& message) {
    // Checked before writing: a client with up to 64 KiB queued still gets the message, even if it
    // passes the mark, and is dropped at its next send.
    if (socket->bytesToWrite() > kMaxUnsent) {
        socket->abort();
        return;
    }
    socket->sendTextMessage(message);
}

void LiveFeed::forget(QWebSocket* socket) {
    const auto found = std::find(clients_.begin(), clients_.end(), socket);
    if (found != clients_.end())
        clients_.erase(found);
    unanswered_.erase(socket);
    sessionByClient_.erase(socket);
    socket->deleteLater();
    // With no client left the timers stop and sent_ lets go of its snapshot, so nothing here wakes
    // until the next accept.
    if (clients_.empty()) {
        look_.stop();
        ping_.stop();
        sent_.reset();
    }
}
