#pragma once

#include "AccessToken.h"
#include "WebConfig.h"
#include "WebSessions.h"
#include "WrongTokenLimit.h"

#include <QByteArray>
#include <QHostAddress>
#include <functional>

// Whether a request may be answered, from its client's address and its headers: anything when the
// server listens on the loopback address, else a request with the token as a bearer
// ("Authorization" header) or with the cookie of a session the login page opened ("Cookie"
// header). An address that sent too many wrong tokens of late is refused before its token is
// hashed, but a session or the token last admitted still admit it. Every route of the server, and
// any connection it upgrades, asks here. Lives on the web thread.
class WebAccessCheck {
public:
    static constexpr char kSessionCookie[] = "orv_session";

    enum class Access { Admitted, Refused, TooManyWrong };
    struct LogIn {
        Access access = Access::Refused;
        QByteArray session; // the new session's value, to be sent in the cookie, when admitted
    };
    using SessionEnded = std::function<void(const QByteArray& session)>;

    WebAccessCheck(
        const QHostAddress& bound, QString tokenHash, const WebLimits& limits,
        WebSessions::Clock clock = [] { return std::chrono::steady_clock::now(); });

    Access check(const QHostAddress& client, const QByteArray& authorization,
                 const QByteArray& cookie);
    // A new session for the right token; none for a wrong one, after the same cost as a wrong
    // bearer.
    LogIn logIn(const QHostAddress& client, const QByteArray& token);
    // Ends the session the cookie names, if any, and tells whoever listens.
    void logOut(const QByteArray& cookie);

    // The session the cookie names while it lives, else nothing: what admits a connection that
    // lasts must be asked again.
    QByteArray liveSession(const QByteArray& cookie);
    bool sessionLives(const QByteArray& session);
    void onSessionEnded(SessionEnded ended);

private:
    // Hashes a token the address may still try, and counts it when wrong.
    Access tryToken(const QHostAddress& client, const QByteArray& token);

    bool tokenNeeded_;
    AccessToken token_;
    WebSessions sessions_;
    WrongTokenLimit wrongTokens_;
    SessionEnded sessionEnded_;
};

// The Set-Cookie value carrying a session (an empty value: one that ends it in the browser). Not
// for scripts, not sent along from other sites' pages, and over HTTPS only when served so.
QByteArray sessionCookieHeader(const QByteArray& value, bool secure);
