#include "WebPages.h"

#include "ApiJson.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <algorithm>

namespace {

using Status = QHttpServerResponse::StatusCode;

QByteArray contentType(const QString& name) {
    if (name.endsWith(QLatin1String(".html")))
        return "text/html; charset=utf-8";
    if (name.endsWith(QLatin1String(".css")))
        return "text/css; charset=utf-8";
    if (name.endsWith(QLatin1String(".js")))
        return "text/javascript; charset=utf-8";
    return "application/octet-stream";
}

bool asksForWebSocket(const QHttpServerRequest& request) {
    return request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

} // namespace

WebPages::WebPages(QHttpServer& http, const LiveSnapshotBoard& board, const WebConfig& config,
                   const WebLimits& limits, WebAccessCheck& access, Guard guard)
    : guard_(std::move(guard))
    , texts_(config.modulesFolder, config.language)
    , feed_(http, board, access, limits.livePing) {
    using Method = QHttpServerRequest::Method;
    http.route(QStringLiteral("/"), Method::Get, [this](const QHttpServerRequest& request) {
        return guard_(request, [] { return file(QStringLiteral("live.html")); });
    });
    for (const char* page : {"notes", "producers"})
        http.route(QStringLiteral("/") + QLatin1String(page), Method::Get,
                   [this, page](const QHttpServerRequest& request) {
                       return guard_(request, [page] {
                           return file(QLatin1String(page) + QStringLiteral(".html"));
                       });
                   });
    http.route(QStringLiteral("/static/<arg>"), Method::Get,
               [this](const QString& name, const QHttpServerRequest& request) {
                   return guard_(request, [&name, &request] {
                       return staticFile(name, request.value("If-None-Match"));
                   });
               });
    http.route(QStringLiteral("/texts"), Method::Get, [this](const QHttpServerRequest& request) {
        return guard_(request, [this, &request] { return texts(request); });
    });
    // The HTTP server hands an upgrade to its WebSocket server only once a route has taken the
    // request; that route must then write nothing.
    http.route(QString::fromLatin1(LiveFeed::kPath), Method::Get,
               [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                   if (asksForWebSocket(request))
                       return;
                   guard_(request, [] {
                       QHttpServerResponse answer(
                           errorJson(QStringLiteral("a WebSocket upgrade is needed")),
                           Status::UpgradeRequired);
                       answer.setHeader("Upgrade", "websocket");
                       return answer;
                   }).write(std::move(responder));
               });
}

QHttpServerResponse WebPages::file(const QString& name) {
    // Only a file of the pages' own folder: no way up, nor into a folder.
    QFile file(QStringLiteral(":/web/") + name);
    if (name.contains(u'/') || name.startsWith(u'.') || !QFileInfo(file).isFile() ||
        !file.open(QIODevice::ReadOnly))
        return QHttpServerResponse(errorJson(QStringLiteral("no such file")), Status::NotFound);
    QHttpServerResponse answer(contentType(name), file.readAll());
    answer.setHeader("X-Content-Type-Options", "nosniff");
    if (name.endsWith(QLatin1String(".html")))
        // Nothing from anywhere else, no inline script, and not inside another site's frame.
        answer.setHeader("Content-Security-Policy",
                         "default-src 'self'; style-src 'self' 'unsafe-inline'; "
                         "frame-ancestors 'none'");
    return answer;
}

QHttpServerResponse WebPages::staticFile(const QString& name, const QByteArray& ifNoneMatch) {
    QHttpServerResponse answer = file(name);
    if (answer.statusCode() != Status::Ok)
        return answer;
    const QByteArray tag =
        '"' +
        QCryptographicHash::hash(answer.data(), QCryptographicHash::Sha256).toHex(0).left(32) + '"';
    const QList<QByteArray> held = ifNoneMatch.split(',');
    const bool unchanged = std::any_of(
        held.begin(), held.end(), [&tag](const QByteArray& one) { return one.trimmed() == tag; });
    // With the file's type: a browser takes a 304's headers as the file's from then on.
    if (unchanged) {
        answer = QHttpServerResponse(contentType(name), QByteArray(), Status::NotModified);
        answer.setHeader("X-Content-Type-Options", "nosniff");
    }
    answer.setHeader("ETag", tag);
    // Kept by the browser, asked again each time: a page load costs a few 304s instead of Chart.js
    // whole, and a program with other files is never served from an old copy.
    answer.setHeader("Cache-Control", "private, no-cache");
    return answer;
}

QHttpServerResponse WebPages::texts(const QHttpServerRequest& request) {
    const QString wanted = QUrlQuery(request.url()).queryItemValue(QStringLiteral("lang"));
    return QHttpServerResponse(texts_.texts(wanted.split(u',', Qt::SkipEmptyParts)));
}
