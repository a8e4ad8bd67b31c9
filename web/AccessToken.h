#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

// The token is asked for unless the server listens on the loopback address alone: then only
// this PC can reach it.
bool tokenNeeded(const QHostAddress& bound);

// The token of an "Authorization: Bearer <token>" header, the scheme in any case; empty for
// anything else.
QByteArray bearerToken(const QByteArray& authorizationHeader);

// Checks a token against the salted hash
// of the settings (`webtoken`, WebAccess.h). The hash takes a tenth of a second and more, so the
// SHA-256 of the token it last admitted is kept and compared in constant time; a new token pays the
// full check. A stored value that is not a salted hash (empty, clear text, damaged) admits nothing.
class AccessToken {
public:
    explicit AccessToken(QString tokenHash);

    bool matches(const QByteArray& token);
    // Whether the token is the one last admitted, without the hashing.
    bool isAdmitted(const QByteArray& token) const;

private:
    QString tokenHash_;
    QByteArray admittedDigest_;
};
