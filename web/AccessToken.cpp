#include "AccessToken.h"

#include "WebAccess.h"

#include <QCryptographicHash>

namespace {

bool sameDigest(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

// The token of "Bearer <token>", the scheme in any case; empty for anything else.
QByteArray bearerToken(const QByteArray& header) {
    constexpr QByteArrayView kScheme = "bearer ";
    if (header.size() <= kScheme.size() ||
        QByteArrayView(header).first(kScheme.size()).compare(kScheme, Qt::CaseInsensitive) != 0)
        return {};
    return header.mid(kScheme.size()).trimmed();
}

} // namespace

bool tokenNeeded(const QHostAddress& bound) {
    return !bound.isLoopback();
}

AccessToken::AccessToken(QString tokenHash)
    : tokenHash_(std::move(tokenHash)) {}

bool AccessToken::admits(const QByteArray& authorizationHeader) {
    return matches(bearerToken(authorizationHeader));
}

bool AccessToken::matches(const QByteArray& token) {
    if (token.isEmpty())
        return false;
    const QByteArray digest = QCryptographicHash::hash(token, QCryptographicHash::Sha256);
    if (!admittedDigest_.isEmpty() && sameDigest(digest, admittedDigest_))
        return true;
    if (!webTokenMatches(tokenHash_, QString::fromUtf8(token)))
        return false;
    admittedDigest_ = digest;
    return true;
}
