/*
 * Starts a headless Chromium with its own temporary profile, reads the DevTools port it prints on
 * standard error, finds the page target through the HTTP list endpoint and opens that page's
 * WebSocket. Calls go out as JSON messages numbered by lastId_, and the socket's message handler
 * files each reply under its id in replies_. call() then waits, running the event loop, until its
 * id turns up. evaluate, open, waitFor, setScreen and screenshot are built on call, and every
 * failure leaves a reason in problem_ instead of throwing.
 */
#include "HeadlessBrowser.h"

#include "HttpClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtCore/qtestsupport_core.h>

namespace {

// How long, in ms, each wait on the browser may last: its DevTools line at launch, the page
// socket's opening and each call's reply.
constexpr int kAnswerMs = 20000;

} // namespace

bool HeadlessBrowser::installed() {
    // Searches only the PATH, and only under this executable name.
    return !QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty();
}

HeadlessBrowser::HeadlessBrowser() {
    // Messages carrying no id, such as events the browser pushes on its own, are dropped; each
    // reply stays in replies_ until the call that waits for it takes it out.
    QObject::connect(&page_, &QWebSocket::textMessageReceived, [this](const QString& message) {
        const QJsonObject reply = QJsonDocument::fromJson(message.toUtf8()).object();
        if (reply.contains(QLatin1String("id")))
            replies_[reply.value(QLatin1String("id")).toInt()] = reply;
    });
    // start() can fail after the process is already running, for instance when no page is listed,
    // so it is killed here while problem_ keeps the reason.
    if (!start())
        process_.kill();
}

HeadlessBrowser::~HeadlessBrowser() {
    page_.close();
    // Asked to end, the browser ends its own helper processes, which still write into the
    // profile folder when only the first is killed.
    process_.terminate();
    // Ten seconds for an orderly end, then a kill and a shorter wait, so the profile folder is no
    // longer in use when its removal is tried.
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Its network process may still be writing its state there as the first one ends.
    if (!QTest::qWaitFor([this] { return profile_.remove(); }, 5000))
        qWarning("the browser's profile %s is left behind", qPrintable(profile_.path()));
}

// Returns false with problem_ set at the first step that fails; the constructor then kills the
// process.
bool HeadlessBrowser::start() {
    if (!installed()) {
        problem_ = QStringLiteral("chromium is not installed");
        return false;
    }
    // Port 0: the browser picks a free one and says which on its standard error.
    process_.setReadChannel(QProcess::StandardError);
    // The user data folder is the temporary profile, so each instance starts empty and keeps its
    // state apart from other runs.
    process_.start(QStringLiteral("chromium"),
                   {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                    QStringLiteral("--user-data-dir=") + profile_.path(),
                    QStringLiteral("--remote-debugging-port=0"), QStringLiteral("about:blank")});
    static const QRegularExpression listening(
        QStringLiteral("DevTools listening on ws://[^:]+:(\\d+)/"));
    // Standard error arrives in pieces and the line may be split across reads, so everything read
    // so far is matched again each time.
    QByteArray said;
    QRegularExpressionMatch found;
    const bool heard = QTest::qWaitFor(
        [&] {
            said += process_.readAllStandardError();
            found = listening.match(QString::fromUtf8(said));
            // Also stops when the process has ended, so a browser that dies at launch does not
            // cost the full wait.
            return found.hasMatch() || process_.state() == QProcess::NotRunning;
        },
        kAnswerMs);
    // heard alone is not enough, because the wait also ends when the process stopped without ever
    // printing the line.
    if (!heard || !found.hasMatch()) {
        problem_ =
            QStringLiteral("chromium did not open its DevTools port: ") + QString::fromUtf8(said);
        return false;
    }
    const quint16 port = quint16(found.captured(1).toUInt());
    // The loop keeps the last target of type page; when several are listed, the earlier ones are
    // ignored.
    const HttpReply targets = httpGet(port, "/json/list");
    QString pageAddress;
    for (const QJsonValue target : targets.json().array())
        if (target[QLatin1String("type")].toString() == QLatin1String("page"))
            pageAddress = target[QLatin1String("webSocketDebuggerUrl")].toString();
    if (pageAddress.isEmpty()) {
        problem_ = QStringLiteral("chromium lists no page: ") + QString::fromUtf8(targets.body);
        return false;
    }
    // The browser names the page's socket after the Host header it was asked with, which
    // carries no port: the address and port it listens on are the ones it said.
    QUrl pageUrl(pageAddress);
    pageUrl.setHost(QStringLiteral("127.0.0.1"));
    pageUrl.setPort(port);
    page_.open(pageUrl);
    if (!QTest::qWaitFor([this] { return page_.state() == QAbstractSocket::ConnectedState; },
                         kAnswerMs)) {
        problem_ =
            QStringLiteral("the page's DevTools socket did not open: ") + page_.errorString();
        return false;
    }
    return true;
}

// Ids start at 1 and only grow, so a reply that arrives after its call timed out never matches a
// later call.
QJsonValue HeadlessBrowser::call(const QString& method, const QJsonObject& params) {
    const int id = ++lastId_;
    page_.sendTextMessage(
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("id"), id},
                                                    {QStringLiteral("method"), method},
                                                    {QStringLiteral("params"), params}})
                              .toJson(QJsonDocument::Compact)));
    // qWaitFor runs the event loop, and that is what lets the socket's handler put the reply into
    // replies_ while this waits.
    if (!QTest::qWaitFor([&] { return replies_.count(id) > 0; }, kAnswerMs)) {
        problem_ = method + QStringLiteral(": no answer from chromium");
        return QJsonValue::Undefined;
    }
    const QJsonObject reply = replies_[id];
    replies_.erase(id);
    // A protocol error returns undefined, the same as no answer; callers can tell the two apart
    // only by problem().
    if (reply.contains(QLatin1String("error"))) {
        problem_ =
            method + QStringLiteral(": ") +
            QString::fromUtf8(QJsonDocument(reply[QLatin1String("error")].toObject()).toJson());
        return QJsonValue::Undefined;
    }
    return reply[QLatin1String("result")];
}

// A JSON string is also a JavaScript string literal, so a one-element array is serialised and its
// brackets are cut off; a"b comes out as "a\"b", quotes included.
QString HeadlessBrowser::literal(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

bool HeadlessBrowser::open(const QString& url) {
    if (call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url}}).isUndefined())
        return false;
    // Page.navigate can answer before the load has finished, so the page is polled until it is at
    // exactly this address and its document is complete.
    return waitFor(QStringLiteral("location.href === %1 && document.readyState === 'complete'")
                       .arg(literal(url)));
}

// returnByValue brings the result back as JSON instead of a handle to a remote object, and
// awaitPromise lets an expression such as fetch(...).then(...) settle first.
QJsonValue HeadlessBrowser::evaluate(const QString& expression) {
    const QJsonValue result =
        call(QStringLiteral("Runtime.evaluate"), {{QStringLiteral("expression"), expression},
                                                  {QStringLiteral("returnByValue"), true},
                                                  {QStringLiteral("awaitPromise"), true}});
    if (result.isUndefined())
        return result;
    // A thrown script is not a protocol error: the browser answers normally but adds
    // exceptionDetails, so that field has to be checked here.
    if (result[QLatin1String("exceptionDetails")].isObject()) {
        problem_ = expression + QStringLiteral(" threw: ") +
                   result[QLatin1String("exceptionDetails")][QLatin1String("exception")]
                         [QLatin1String("description")]
                             .toString();
        return QJsonValue::Undefined;
    }
    // A script whose value is undefined has no value field here, so it also comes back undefined.
    return result[QLatin1String("result")][QLatin1String("value")];
}

bool HeadlessBrowser::waitFor(const QString& expression, std::chrono::milliseconds limit) {
    // Each poll is a full round trip. An evaluation that throws counts as false and is tried again
    // until the limit, with its reason left in problem_.
    return QTest::qWaitFor([&] { return evaluate(expression).toBool(); }, int(limit.count()));
}

bool HeadlessBrowser::setScreen(int width, int height, bool mobile) {
    if (call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
             {{QStringLiteral("width"), width},
              {QStringLiteral("height"), height},
              {QStringLiteral("deviceScaleFactor"), 1},
              {QStringLiteral("mobile"), mobile}})
            .isUndefined())
        return false;
    // The browser may answer before the page's renderer took the new screen, and a page
    // measured then is still as wide as before. The screen, not the page's width: a phone lays
    // out a page without a viewport (about:blank) 980 px wide.
    if (waitFor(QStringLiteral("matchMedia('(device-width: %1px)').matches").arg(width)))
        return true;
    problem_ = QStringLiteral("the page never had a screen %1 px wide").arg(width);
    return false;
}

// Compares CSS widths: a canvas's rendered box against its parent's clientWidth, so a canvas that
// is exactly as wide still passes.
QString HeadlessBrowser::chartsFitTheirBoxes() {
    return QStringLiteral("[...document.querySelectorAll('canvas')].every("
                          "c => c.getBoundingClientRect().width <= c.parentElement.clientWidth)");
}

// When the call fails, shot is undefined, its data reads as an empty string, and the result is
// empty.
QByteArray HeadlessBrowser::screenshot() {
    const QJsonValue shot =
        call(QStringLiteral("Page.captureScreenshot"), {{QStringLiteral("format"), "png"}});
    return QByteArray::fromBase64(shot[QLatin1String("data")].toString().toLatin1());
}
