/*
 * Keeps login sessions as a map from the SHA-256 of each cookie value to its expiry: open() makes
 * a value and stores only its digest, valid() and close() hash what the browser sends to look it
 * up, and open(), valid() and live() first drop sessions whose expiry has passed, so the injected
 * clock decides what is live.
 */
#include "WebSessions.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace {

constexpr int kSessionBytes = 32;

QByteArray digestOf(QByteArrayView value) {
    return QCryptographicHash::hash(value, QCryptographicHash::Sha256);
}

} // namespace

WebSessions::WebSessions(int cap, std::chrono::seconds lifetime, Clock clock)
    : cap_(cap)
    , lifetime_(lifetime)
    , clock_(std::move(clock)) {}

QByteArray WebSessions::open() {
    dropExpired();
    // All live the same time, so the one ending first is the oldest.
    while (!expiryByDigest_.empty() && int(expiryByDigest_.size()) >= cap_)
        expiryByDigest_.erase(
            std::min_element(expiryByDigest_.begin(), expiryByDigest_.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; }));
    // Eight 32-bit draws fill the 32 bytes; base64url without padding turns them into 43
    // characters fit for a cookie.
    QByteArray bytes(kSessionBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          kSessionBytes / int(sizeof(quint32)));
    const QByteArray value =
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    expiryByDigest_[digestOf(value)] = clock_() + lifetime_;
    return value;
}

bool WebSessions::valid(QByteArrayView value) {
    if (value.isEmpty())
        return false;
    dropExpired();
    return expiryByDigest_.count(digestOf(value)) > 0;
}

void WebSessions::close(QByteArrayView value) {
    expiryByDigest_.erase(digestOf(value));
}

int WebSessions::live() {
    dropExpired();
    return int(expiryByDigest_.size());
}

void WebSessions::dropExpired() {
    const auto now = clock_();
    std::erase_if(expiryByDigest_, [now](const auto& session) { return session.second <= now; });
}
