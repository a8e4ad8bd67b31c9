/*
 * Decides whether each request is answered. check() admits everything when no token is needed,
 * then a live session cookie, then a bearer token through tryToken(). logIn() shares tryToken()
 * with check(), so a guess sent through the form costs the same as one sent in a header. logOut()
 * closes a session and then calls the listener set by onSessionEnded().
 */
#include "WebAccessCheck.h"

namespace {

// The value of the session cookie in a "Cookie: a=1; orv_session=..." header.
QByteArray sessionOf(const QByteArray& cookieHeader) {
    // Takes the first pair that starts with the cookie's name: for "a=1; orv_session=abc" the
    // trimmed pair "orv_session=abc" yields "abc". With no such pair the result is empty.
    const QByteArray prefix = QByteArray(WebAccessCheck::kSessionCookie) + '=';
    for (const QByteArray& pair : cookieHeader.split(';')) {
        const QByteArray trimmed = pair.trimmed();
        if (trimmed.startsWith(prefix))
            return trimmed.sliced(prefix.size());
    }
    return {};
}

} // namespace

WebAccessCheck::WebAccessCheck(const QHostAddress& bound, QString tokenHash,
                               const WebLimits& limits, WebSessions::Clock clock)
    : tokenNeeded_(tokenNeeded(bound))
    , token_(std::move(tokenHash))
    , sessions_(limits.maxSessions, limits.sessionLifetime, clock)
    , wrongTokens_(clock) {}

WebAccessCheck::Access WebAccessCheck::check(const QHostAddress& client,
                                             const QByteArray& authorization,
                                             const QByteArray& cookie) {
    // A session is tried before the token, so a browser holding one is admitted even while its
    // address is refused for wrong tokens.
    if (!tokenNeeded_ || sessions_.valid(sessionOf(cookie)))
        return Access::Admitted;
    return tryToken(client, bearerToken(authorization));
}

WebAccessCheck::LogIn WebAccessCheck::logIn(const QHostAddress& client, const QByteArray& token) {
    const Access access = tryToken(client, token);
    if (access != Access::Admitted)
        return {access, {}};
    return {access, sessions_.open()};
}

void WebAccessCheck::logOut(const QByteArray& cookie) {
    const QByteArray session = sessionOf(cookie);
    if (session.isEmpty())
        return;
    // The listener is told only after the session is closed, and for any non-empty value the
    // cookie names, whether it was live or not.
    sessions_.close(session);
    if (sessionEnded_)
        sessionEnded_(session);
}

QByteArray WebAccessCheck::liveSession(const QByteArray& cookie) {
    const QByteArray session = sessionOf(cookie);
    return sessions_.valid(session) ? session : QByteArray();
}

bool WebAccessCheck::sessionLives(const QByteArray& session) {
    return sessions_.valid(session);
}

void WebAccessCheck::onSessionEnded(SessionEnded ended) {
    sessionEnded_ = std::move(ended);
}

WebAccessCheck::Access WebAccessCheck::tryToken(const QHostAddress& client,
                                                const QByteArray& token) {
    // No token costs no hashing, so it counts as no guess.
    if (token.isEmpty())
        return Access::Refused;
    // isAdmitted is asked before the wrong-token limit and matches after it, so only a token that
    // reaches matches() and fails is ever counted.
    if (token_.isAdmitted(token))
        return Access::Admitted;
    if (wrongTokens_.refuses(client))
        return Access::TooManyWrong;
    if (token_.matches(token))
        return Access::Admitted;
    wrongTokens_.countWrong(client);
    return Access::Refused;
}

QByteArray sessionCookieHeader(const QByteArray& value, bool secure) {
    QByteArray header = QByteArray(WebAccessCheck::kSessionCookie) + '=' + value +
                        "; HttpOnly; SameSite=Strict; Path=/";
    // Max-Age=0 makes the browser drop the cookie at once. With value "abc" and secure set, the
    // header is "orv_session=abc; HttpOnly; SameSite=Strict; Path=/; Secure".
    if (value.isEmpty())
        header += "; Max-Age=0";
    if (secure)
        header += "; Secure";
    return header;
}
