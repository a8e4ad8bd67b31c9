/*
 * Creates, hashes and checks the web view's access tokens by reusing the service password's
 * hashing, and checks bind addresses with QHostAddress.
 */
#include "WebAccess.h"

#include "ServicePassword.h"

#include <QByteArray>
#include <QHostAddress>
#include <QRandomGenerator>

namespace {

constexpr int kTokenBytes = 32;

} // namespace

bool isBindAddress(const QString& text) {
    return QHostAddress().setAddress(text);
}

QString newWebToken() {
    QByteArray bytes(kTokenBytes, '\0');
    // The 32 bytes are filled as eight 32-bit words; unpadded base64url turns them into 43
    // characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          kTokenBytes / int(sizeof(quint32)));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString hashWebToken(const QString& token) {
    return hashServicePassword(token);
}

bool webTokenMatches(const QString& storedHash, const QString& token) {
    // The hash-form check comes first, so servicePasswordMatches only ever sees a stored text in
    // that form.
    return isServicePasswordHash(storedHash) && servicePasswordMatches(storedHash, token);
}
