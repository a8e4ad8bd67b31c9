#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QWebSocket>
#include <chrono>
#include <map>

// Headless Chromium with one page, driven over the DevTools protocol: the test loads a page,
// runs script in it as a user's clicks would, and reads what the page shows. Every wait runs the
// event loop, so the page's socket and the browser's answers go on meanwhile.
class HeadlessBrowser {
public:
    HeadlessBrowser();
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // Empty when the browser runs with a page open; else why not (chromium missing included).
    QString problem() const { return problem_; }
    static bool installed();

    // The text as a JavaScript string literal, to write into an expression.
    static QString literal(const QString& text);

    // Loads the address in the page and waits until its document is complete.
    bool open(const QString& url);
    // The value of the expression (a promise awaited) in the page; undefined when it threw or
    // the browser did not answer, with the reason in problem().
    QJsonValue evaluate(const QString& expression);
    // Evaluates the expression until it is true; false when the time ran out first.
    bool waitFor(const QString& expression,
                 std::chrono::milliseconds limit = std::chrono::seconds(15));

    // The page laid out as on a screen of that size (a phone's when mobile): a headless window
    // is never narrower than 500 px, whatever --window-size says. True once the page has that
    // screen, not merely once the browser took the order.
    bool setScreen(int width, int height, bool mobile);
    // True in the page once every canvas is no wider than its box: Chart.js takes its box's new
    // width only at the frame after the box changed, so until then the old width overflows it.
    static QString chartsFitTheirBoxes();
    // The page as shown, in PNG; empty on failure.
    QByteArray screenshot();

private:
    bool start();
    QJsonValue call(const QString& method, const QJsonObject& params);

    QTemporaryDir profile_;
    QProcess process_;
    QWebSocket page_;
    int lastId_ = 0;
    std::map<int, QJsonObject> replies_; // by the id of the call they answer
    QString problem_;
};
