#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <chrono>
#include <functional>
#include <map>

// The sessions the login page opens: each a random value the browser keeps in a cookie, held here
// only as its SHA-256 (so that a lookup's time tells nothing of the values held) with its expiry.
// Only in memory: a server that starts again has none.
class WebSessions {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    WebSessions(
        int cap, std::chrono::seconds lifetime,
        Clock clock = [] { return std::chrono::steady_clock::now(); });

    // A new session's value, 32 random bytes in base64url; the oldest session goes when the cap
    // is reached.
    QByteArray open();
    bool valid(QByteArrayView value);
    void close(QByteArrayView value);
    int live();

private:
    void dropExpired();

    int cap_;
    std::chrono::seconds lifetime_;
    Clock clock_;
    std::map<QByteArray, std::chrono::steady_clock::time_point> expiryByDigest_;
};
