#pragma once

#include "LiveSnapshotBoard.h"
#include "WebConfig.h"

#include <QString>
#include <QThread>
#include <functional>

class QObject;
class TDataModule1;
class WebService;

// The office view's server on a thread of its own: the HTTP server, its sockets and its archive
// connection are made, used and destroyed there, so that no request ever waits on the run and the
// run never waits on a request. It reads the settings it is given, never the settings store.
class WebServer {
public:
    // Opens the server's own connection to the archive (read-only), on the web thread.
    using ArchiveOpener = std::function<bool(TDataModule1&)>;

    WebServer(const LiveSnapshotBoard& board, ArchiveOpener open, WebLimits limits = {});
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    struct Started {
        quint16 port = 0; // 0: not serving
        QString problem;  // why not, when it was asked to
    };
    // Serves config until stop(); a server already running is stopped first. Port 0 leaves it
    // off.
    Started start(const WebConfig& config);
    void stop();
    bool running() const { return service_ != nullptr; }

private:
    const LiveSnapshotBoard& board_;
    ArchiveOpener open_;
    WebLimits limits_;
    QThread thread_;
    QObject* anchor_ = nullptr; // lives on the web thread: what work is sent to
    WebService* service_ = nullptr;
};
