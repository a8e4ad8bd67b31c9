#include "TlsCredentials.h"

#include "WebConfig.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace {

// The key whatever its algorithm: Qt asks for one.
QSslKey privateKeyOf(const QByteArray& pem) {
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        QSslKey key(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
        if (!key.isNull())
            return key;
    }
    return {};
}

// Qt reads the two but has no way to tell whether they belong together; OpenSSL, which serves
// the handshakes, does.
bool keyFitsCertificate(const QByteArray& certificatePem, const QByteArray& keyPem) {
    // A key that asks for a passphrase is refused rather than asked for one on the terminal.
    pem_password_cb* const noPassphrase = [](char*, int, int, void*) { return 0; };
    const std::unique_ptr<BIO, decltype(&BIO_free)> certificateBytes(
        BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size())), &BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyBytes(
        BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())), &BIO_free);
    if (!certificateBytes || !keyBytes)
        return false;
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(certificateBytes.get(), nullptr, noPassphrase, nullptr), &X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(keyBytes.get(), nullptr, noPassphrase, nullptr), &EVP_PKEY_free);
    const bool fits =
        certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1;
    // What went wrong stays out of the queue Qt's own handshakes read on this thread.
    ERR_clear_error();
    return fits;
}

TlsCredentials refused(const QString& problem) {
    return {std::nullopt, problem};
}

// A certificate chain and a key take a few kB; anything far larger is not one.
constexpr qint64 kMostPemBytes = 1024 * 1024;

QString readPem(const QString& path, QByteArray& contents) {
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    contents = file.read(kMostPemBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    if (contents.size() > kMostPemBytes)
        return QStringLiteral("%1 is too large for a PEM file").arg(path);
    return {};
}

} // namespace

QString readTlsFiles(const QString& certificatePath, const QString& keyPath, WebConfig& config) {
    const QString problem = readPem(certificatePath, config.certificatePem);
    return problem.isEmpty() ? readPem(keyPath, config.keyPem) : problem;
}

TlsCredentials readTlsCredentials(const QByteArray& certificatePem, const QByteArray& keyPem) {
    if (certificatePem.isEmpty() && keyPem.isEmpty())
        return {};
    if (certificatePem.isEmpty() || keyPem.isEmpty())
        return refused(QStringLiteral("HTTPS needs both a certificate and its key"));
    if (!QSslSocket::supportsSsl())
        return refused(QStringLiteral("no TLS library available for HTTPS"));
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificatePem, QSsl::Pem);
    if (chain.isEmpty() || chain.first().isNull())
        return refused(QStringLiteral("the certificate file holds no PEM certificate"));
    const QSslKey key = privateKeyOf(keyPem);
    if (key.isNull())
        return refused(QStringLiteral(
            "the key file holds no PEM private key that can be read without a passphrase"));
    if (!keyFitsCertificate(certificatePem, keyPem))
        return refused(QStringLiteral("the private key is not the certificate's"));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // No client certificates: the token or the login page says who may come in.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return {configuration, {}};
}
