/*
 * Runs a WebService on a thread of its own. start() launches the thread, moves an anchor object
 * there, and builds the service and makes it listen on that thread. stop() deletes the service
 * there before ending the thread.
 */
#include "WebServer.h"

#include "WebService.h"

WebServer::WebServer(const LiveSnapshotBoard& board, ArchiveOpener open, WebLimits limits)
    : board_(board)
    , open_(std::move(open))
    , limits_(limits) {
    thread_.setObjectName(QStringLiteral("web"));
}

WebServer::~WebServer() {
    stop();
}

WebServer::Started WebServer::start(const WebConfig& config) {
    stop();
    if (config.port == 0)
        return {};
    thread_.start();
    anchor_ = new QObject;
    anchor_->moveToThread(&thread_);
    Started started;
    // The call blocks until the lambda has run, so config and started may be captured by
    // reference; start or stop called from the web thread itself would deadlock here.
    QMetaObject::invokeMethod(
        anchor_,
        [&] {
            auto service = std::make_unique<WebService>(config, limits_, open_, board_);
            started.port = service->listen();
            if (started.port)
                service_ = service.release();
            else
                started.problem = service->problem();
        },
        Qt::BlockingQueuedConnection);
    if (!service_)
        stop();
    return started;
}

void WebServer::stop() {
    if (!thread_.isRunning())
        return;
    QMetaObject::invokeMethod(
        anchor_,
        [this] {
            delete service_;
            service_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete anchor_;
    anchor_ = nullptr;
}
