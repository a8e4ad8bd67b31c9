#pragma once

#include <QByteArray>
#include <QSslConfiguration>
#include <QString>
#include <optional>

struct WebConfig;

// The certificate and private key the server is to be served with, checked before it listens:
// each must be read as PEM (a key protected by a passphrase cannot be, since no one is there to
// type it) and the key must be the certificate's, or every handshake would fail while the server
// looked on. The problem never quotes the files' contents.
struct TlsCredentials {
    std::optional<QSslConfiguration> configuration; // nothing: plain HTTP, or the problem below
    QString problem;
};

// Both empty: plain HTTP. Only one of them given is a problem, not plain HTTP.
TlsCredentials readTlsCredentials(const QByteArray& certificatePem, const QByteArray& keyPem);

// Reads the files the settings name (an empty path: none) into config's certificatePem and keyPem;
// the problem, naming the file, when one cannot be read.
QString readTlsFiles(const QString& certificatePath, const QString& keyPath, WebConfig& config);
