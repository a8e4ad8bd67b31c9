#include "TlsCredentials.h"
#include "WebAccess.h"
#include "WebServerFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QSslSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A throwaway certificate for "localhost" with its key, another key, and the first key locked by
// a passphrase, made by the openssl command in a folder of the test's own.
class ServedOverTls : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(
            openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                     "-nodes", "-keyout", path("key.pem"), "-out", path("cert.pem"), "-days", "2",
                     "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost"}));
        ASSERT_TRUE(openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256",
                             "-out", path("other.pem")}));
        ASSERT_TRUE(openssl({"pkey", "-in", path("key.pem"), "-aes256", "-passout", "pass:x",
                             "-out", path("locked.pem")}));
        certificate = read("cert.pem");
        key = read("key.pem");
        trusted = QSslCertificate(certificate, QSsl::Pem);
        ASSERT_FALSE(trusted.isNull());
        served = std::make_unique<ServedArchive>(DatabaseEngine::Sqlite);
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QByteArray read(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool openssl(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        const bool done = process.waitForFinished(30000) && process.exitCode() == 0;
        if (!done)
            ADD_FAILURE() << process.readAllStandardError().toStdString();
        return done;
    }
    WebConfig https() const {
        WebConfig config = ServedArchive::loopback();
        config.certificatePem = certificate;
        config.keyPem = key;
        return config;
    }

    QTemporaryDir folder;
    QByteArray certificate;
    QByteArray key;
    QSslCertificate trusted;
    std::unique_ptr<ServedArchive> served;
};

TEST_F(ServedOverTls, AClientTrustingTheCertificateIsServedAndPlainHttpGetsNothing) {
    ASSERT_TRUE(QSslSocket::supportsSsl());
    const quint16 port = served->serve(https());
    ASSERT_NE(port, 0);
    HttpConnection secure(port, trusted);
    ASSERT_TRUE(secure.connected());
    const HttpReply reply = secure.get("/api/v1/producers");
    EXPECT_EQ(reply.status, 200) << reply.body.data();
    EXPECT_EQ(reply.json().array().size(), 2);

    HttpConnection plain(port);
    const HttpReply refused = plain.get("/api/v1/producers");
    EXPECT_EQ(refused.status, 0) << refused.headers.data();
    EXPECT_FALSE(refused.body.contains("Rossi")) << refused.body.data();
    EXPECT_TRUE(plain.closedByServer());
    // The plain client cost the server nothing it keeps.
    EXPECT_EQ(HttpConnection(port, trusted).get("/api/v1/producers").status, 200);
}

TEST_F(ServedOverTls, TheSessionCookieIsSentOverHttpsOnly) {
    WebConfig config = https();
    config.bindAddress = QStringLiteral("0.0.0.0");
    config.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 port = served->serve(config);
    ASSERT_NE(port, 0);
    HttpConnection secure(port, trusted);
    const HttpReply reply = secure.exchange(
        "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 21\r\n\r\ntoken=segreto-ufficio");
    EXPECT_EQ(reply.status, 303);
    EXPECT_TRUE(reply.headers.contains("; Secure")) << reply.headers.data();
}

TEST_F(ServedOverTls, TheClientCapTheHeadLimitAndTheIdleTimeHoldOverTls) {
    WebLimits limits;
    limits.maxClients = 1;
    limits.idleTimeout = std::chrono::milliseconds(300);
    const quint16 port = served->serve(https(), limits);
    ASSERT_NE(port, 0);
    {
        HttpConnection first(port, trusted);
        ASSERT_EQ(first.get("/api/v1/producers").status, 200);
        HttpConnection second(port, trusted);
        ASSERT_TRUE(second.connected());
        EXPECT_EQ(second.get("/api/v1/producers").status, 503);
        EXPECT_TRUE(second.closedByServer());
        // The first stays silent past the idle time.
        EXPECT_TRUE(first.closedByServer());
    }
    HttpConnection third(port, trusted);
    const HttpReply tooLong =
        third.get("/api/v1/producers", "X-Long: " + QByteArray(9000, 'y') + "\r\n");
    EXPECT_EQ(tooLong.status, 431);
    EXPECT_TRUE(third.closedByServer());
}

TEST_F(ServedOverTls, CredentialsThatCannotServeKeepTheServerOffWithTheReason) {
    struct Case {
        const char* name;
        QByteArray certificate;
        QByteArray key;
        const char* problem;
    };
    const Case cases[] = {
        {"certificate without its key", certificate, {}, "both"},
        {"key without its certificate", {}, key, "both"},
        {"no PEM certificate", "certificate", key, "no PEM certificate"},
        {"the key given as certificate", key, key, "no PEM certificate"},
        {"no PEM key", certificate, "-----BEGIN PRIVATE KEY-----\nAAAA\n", "no PEM private key"},
        {"the certificate given as key", certificate, certificate, "no PEM private key"},
        {"key locked by a passphrase", certificate, read("locked.pem"), "passphrase"},
        {"another certificate's key", certificate, read("other.pem"), "not the certificate's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebConfig config = https();
        config.certificatePem = c.certificate;
        config.keyPem = c.key;
        WebServer server(served->board, [](TDataModule1&) { return false; });
        const WebServer::Started started = server.start(config);
        EXPECT_EQ(started.port, 0);
        EXPECT_FALSE(server.running());
        EXPECT_TRUE(started.problem.contains(QLatin1String(c.problem)))
            << started.problem.toStdString();
        EXPECT_FALSE(started.problem.contains("BEGIN")) << "the files' contents stay unsaid";
    }
}

TEST_F(ServedOverTls, AFileThatCannotBeReadIsNamedAndNothingElseRead) {
    struct Case {
        const char* name;
        QString certificate;
        QString key;
        QString named;
    };
    const QString missing = path("missing.pem");
    const Case cases[] = {
        {"no certificate file", missing, path("key.pem"), missing},
        {"no key file", path("cert.pem"), missing, missing},
        {"a folder as key", path("cert.pem"), folder.path(), folder.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebConfig config;
        EXPECT_TRUE(readTlsFiles(c.certificate, c.key, config).contains(c.named));
    }
    WebConfig config;
    EXPECT_TRUE(readTlsFiles({}, {}, config).isEmpty()) << "plain HTTP";
    EXPECT_TRUE(config.certificatePem.isEmpty() && config.keyPem.isEmpty());
    EXPECT_TRUE(readTlsFiles(path("cert.pem"), path("key.pem"), config).isEmpty());
    EXPECT_EQ(config.certificatePem, certificate);
    EXPECT_EQ(config.keyPem, key);
}

} // namespace
