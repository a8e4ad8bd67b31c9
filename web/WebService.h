#pragma once

#include "LiveSnapshotBoard.h"
#include "WebAccessCheck.h"
#include "WebConfig.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QObject>
#include <functional>
#include <memory>

class GuardedTcpServer;
class TDataModule1;
class WebPages;

// The HTTP server and what it answers from, all on the web thread that creates it: its own
// connection to the archive, opened at the first request that needs it (and again after a
// failure), the snapshots the run publishes, the token check. Nothing here writes anything.
class WebService : public QObject {
public:
    using ArchiveOpener = std::function<bool(TDataModule1&)>;

    WebService(const WebConfig& config, const WebLimits& limits, ArchiveOpener open,
               const LiveSnapshotBoard& board);
    ~WebService() override;

    // The port it listens on; 0 when it could not, with the reason in problem().
    quint16 listen();
    QString problem() const { return problem_; }

private:
    using Answer = std::function<QHttpServerResponse()>;

    void addRoutes();
    // The access check before every answer, unknown paths included: a page asked for without
    // access leads to the login page, anything under /api/ is answered 401.
    QHttpServerResponse guarded(const QHttpServerRequest& request, const Answer& answer);
    QHttpServerResponse logIn(const QHttpServerRequest& request);
    QHttpServerResponse logOut(const QHttpServerRequest& request);
    // The archive, opened if need be; nothing when it cannot be, with the answer to give.
    TDataModule1* archive(QHttpServerResponse& failure);
    // The answer to a read that failed. The connection is closed, so that the next request opens
    // it again: one that still counts as open may be one the database server has dropped.
    QHttpServerResponse unreadable();

    QHttpServerResponse status() const;
    QHttpServerResponse totals() const;
    QHttpServerResponse notes(const QHttpServerRequest& request);
    QHttpServerResponse note(const QString& number);
    QHttpServerResponse producers();
    QHttpServerResponse notePdf(const QString& number);
    QHttpServerResponse statement(const QString& code, const QHttpServerRequest& request);
    QHttpServerResponse exportFile(const QHttpServerRequest& request);

    WebConfig config_;
    WebLimits limits_;
    QHostAddress address_;
    ArchiveOpener open_;
    const LiveSnapshotBoard& board_;
    WebAccessCheck access_;
    bool secure_ = false; // served over TLS
    std::unique_ptr<TDataModule1> data_;
    QHttpServer http_;
    GuardedTcpServer* tcp_ = nullptr;
    QString problem_;
    std::unique_ptr<WebPages> pages_; // last: its WebSockets close before the server goes
};
