#pragma once

#include "AccessToken.h"
#include "WebConfig.h"
#include "WebSessions.h"

#include <QByteArray>
#include <QHostAddress>
#include <optional>

// Whether a request may be answered, from its headers alone: anything when the server listens on
// the loopback address, else a request with the token as a bearer ("Authorization" header) or
// with the cookie of a session the login page opened ("Cookie" header). Every route of the
// server, and any connection it upgrades, asks here. Lives on the web thread.
class WebAccessCheck {
public:
    static constexpr char kSessionCookie[] = "orv_session";

    WebAccessCheck(
        const QHostAddress& bound, QString tokenHash, const WebLimits& limits,
        WebSessions::Clock clock = [] { return std::chrono::steady_clock::now(); });

    bool admits(const QByteArray& authorization, const QByteArray& cookie);
    // A new session for the right token, to be sent in the cookie; nothing for a wrong one, after
    // the same cost as a wrong bearer.
    std::optional<QByteArray> logIn(const QByteArray& token);
    // Ends the session the cookie names, if any.
    void logOut(const QByteArray& cookie);

private:
    bool tokenNeeded_;
    AccessToken token_;
    WebSessions sessions_;
};

// The Set-Cookie value carrying a session (an empty value: one that ends it in the browser). Not
// for scripts, not sent along from other sites' pages, and over HTTPS only when served so.
QByteArray sessionCookieHeader(const QByteArray& value, bool secure);
