#pragma once

#include "LiveFeed.h"
#include "LiveSnapshotBoard.h"
#include "WebConfig.h"
#include "WebTexts.h"

#include <QHttpServer>
#include <QHttpServerResponse>
#include <functional>

// The office's pages: their files (HTML, CSS, scripts and Chart.js, compiled into the program),
// the pages' texts in the language a browser asks for, and the live page's WebSocket. Every
// answer goes through the server's access check, as the API's do.
//
//   /                 the live page
//   /notes            the lots and delivery notes page
//   /producers        the producers page with a producer's statement
//   /static/<file>    the pages' shared frame, scripts and styles
//   /texts?lang=en,de the texts of the first language that can be shown (WebTexts)
//   /api/v1/live      the live page's WebSocket (LiveFeed); a plain request is answered 426
class WebPages {
public:
    using Answer = std::function<QHttpServerResponse()>;
    // The server's access check around an answer.
    using Guard = std::function<QHttpServerResponse(const QHttpServerRequest&, const Answer&)>;

    WebPages(QHttpServer& http, const LiveSnapshotBoard& board, const WebConfig& config,
             const WebLimits& limits, WebAccessCheck& access, Guard guard);

    // A file of the pages by name, with its Content-Type; 404 for any other name.
    static QHttpServerResponse file(const QString& name);
    // A file of /static/: with its ETag, cached by the browser and asked for again each time, 304
    // when the browser holds it already.
    static QHttpServerResponse staticFile(const QString& name, const QByteArray& ifNoneMatch);

private:
    QHttpServerResponse texts(const QHttpServerRequest& request);

    Guard guard_;
    WebTexts texts_;
    LiveFeed feed_;
};
