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

} // namespace

QByteArray bearerToken(const QByteArray& header) {
    constexpr QByteArrayView kScheme = "bearer ";
    if (header.size() <= kScheme.size() ||
        QByteArrayView(header).first(kScheme.size()).compare(kScheme, Qt::CaseInsensitive) != 0)
        return {};
    return header.mid(kScheme.size()).trimmed();
}

bool tokenNeeded(const QHostAddress& bound) {
    return !bound.isLoopback();
}

AccessToken::AccessToken(QString tokenHash)
    : tokenHash_(std::move(tokenHash)) {}

bool AccessToken::matches(const QByteArray& token) {
    if (token.isEmpty())
        return false;
    if (isAdmitted(token))
        return true;
    if (!webTokenMatches(tokenHash_, QString::fromUtf8(token)))
        return false;
    admittedDigest_ = QCryptographicHash::hash(token, QCryptographicHash::Sha256);
    return true;
}

bool AccessToken::isAdmitted(const QByteArray& token) const {
    return !admittedDigest_.isEmpty() &&
           sameDigest(QCryptographicHash::hash(token, QCryptographicHash::Sha256), admittedDigest_);
}
