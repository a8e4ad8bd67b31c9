#include "LiveFeed.h"

#include "ApiJson.h"
#include "GuardedTcpServer.h"

#include <QAbstractHttpServer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QWebSocket>
#include <algorithm>

namespace {

// Some twenty snapshots a client has not taken yet.
constexpr qint64 kMaxUnsent = 64 * 1024;

} // namespace

LiveFeed::LiveFeed(QAbstractHttpServer& http, const LiveSnapshotBoard& board, Admission admits,
                   std::chrono::milliseconds lookEvery)
    : http_(http)
    , board_(board)
    , admits_(std::move(admits)) {
    look_.setInterval(lookEvery);
    connect(&look_, &QTimer::timeout, this, &LiveFeed::sendNewer);
    connect(&http_, &QAbstractHttpServer::newWebSocketConnection, this, &LiveFeed::accept);
}

LiveFeed::~LiveFeed() {
    // The sockets go before the server whose listening socket their connections came from.
    for (QWebSocket* socket : std::exchange(clients_, {})) {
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

void LiveFeed::accept() {
    while (http_.hasPendingWebSocketConnections()) {
        QWebSocket* socket = http_.nextPendingWebSocketConnection().release();
        socket->setParent(this);
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { forget(socket); });
        const QNetworkRequest& handshake = socket->request();
        if (socket->requestUrl().path() != QLatin1String(kPath) ||
            !admits_(handshake.rawHeader("Authorization"), handshake.rawHeader("Cookie"))) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("a valid access token is needed"));
            continue;
        }
        // The connection is kept open by this feed from now on, not by the HTTP server's time-out.
        for (QTcpServer* server : http_.servers())
            if (auto* guarded = dynamic_cast<GuardedTcpServer*>(server))
                guarded->keepOpen(socket->peerAddress(), socket->peerPort());
        clients_.push_back(socket);
        look_.start();
        if (const auto snapshot = board_.current())
            send(socket, QString::fromUtf8(message(*snapshot)));
    }
}

void LiveFeed::sendNewer() {
    const auto snapshot = board_.current();
    if (!snapshot || snapshot == sent_)
        return;
    sent_ = snapshot;
    const QString text = QString::fromUtf8(message(*snapshot));
    for (QWebSocket* socket : std::vector(clients_))
        send(socket, text);
}

void LiveFeed::send(QWebSocket* socket, const QString& message) {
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
    socket->deleteLater();
    if (clients_.empty()) {
        look_.stop();
        sent_.reset();
    }
}
