#include "WebAccessCheck.h"

namespace {

// The value of the session cookie in a "Cookie: a=1; orv_session=..." header.
QByteArray sessionOf(const QByteArray& cookieHeader) {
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
    , sessions_(limits.maxSessions, limits.sessionLifetime, std::move(clock)) {}

bool WebAccessCheck::admits(const QByteArray& authorization, const QByteArray& cookie) {
    if (!tokenNeeded_)
        return true;
    return sessions_.valid(sessionOf(cookie)) || token_.admits(authorization);
}

std::optional<QByteArray> WebAccessCheck::logIn(const QByteArray& token) {
    if (!token_.matches(token))
        return std::nullopt;
    return sessions_.open();
}

void WebAccessCheck::logOut(const QByteArray& cookie) {
    const QByteArray session = sessionOf(cookie);
    if (!session.isEmpty())
        sessions_.close(session);
}

QByteArray sessionCookieHeader(const QByteArray& value, bool secure) {
    QByteArray header = QByteArray(WebAccessCheck::kSessionCookie) + '=' + value +
                        "; HttpOnly; SameSite=Strict; Path=/";
    if (value.isEmpty())
        header += "; Max-Age=0";
    if (secure)
        header += "; Secure";
    return header;
}
