/*
 * Runs the office view over HTTPS with a certificate and key made for the test. It also checks
 * what happens when the key file named in the settings cannot be read. Each test gets its own
 * temporary folder and a loopback port picked in SetUp.
 */
#include "RunFixture.h"
#include "web/HttpClient.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

namespace {

// The office view of the run, served with the certificate and key files the settings name.
class OfficeViewOverHttps : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        QProcess openssl;
        // openssl must be on the path, or SetUp fails here. It writes a self-signed P-256
        // certificate for localhost, valid two days, with an unencrypted key (-nodes).
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                       "-nodes", "-keyout", folder.filePath("key.pem"), "-out",
                       folder.filePath("cert.pem"), "-days", "2", "-subj", "/CN=localhost",
                       "-addext", "subjectAltName=DNS:localhost"});
        ASSERT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0)
            << openssl.readAllStandardError().toStdString();
        // Listening on port 0 lets the system pick a free port. The probe closes at the end of
        // SetUp, so the run can bind that port.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }

    // Builds the settings lines for the web port and the two file paths, in the quoted key=value
    // form the run reads.
    QString settings(const QString& certificate, const QString& key) const {
        return QStringLiteral("\"webport\"=\"%1\"\n\"webcert\"=\"%2\"\n\"webkey\"=\"%3\"\n")
            .arg(port)
            .arg(certificate, key);
    }

    QTemporaryDir folder;
    quint16 port = 0;
};

TEST_F(OfficeViewOverHttps, TheFilesTheSettingsNameAreServedOverHttps) {
    start(settings(folder.filePath("cert.pem"), folder.filePath("key.pem")));
    QFile certificate(folder.filePath("cert.pem"));
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly));
    // The client trusts only this certificate, so a 200 shows the run is serving the files the
    // settings name.
    HttpConnection secure(port, QSslCertificate(certificate.readAll(), QSsl::Pem));
    EXPECT_EQ(secure.get("/api/v1/producers").status, 200);
}

TEST_F(OfficeViewOverHttps, AKeyFileThatCannotBeReadKeepsTheViewOffAndTheLogSaysWhy) {
    const QString missing = folder.filePath("missing.pem");
    start(settings(folder.filePath("cert.pem"), missing));
    EXPECT_TRUE(log().contains("vista ufficio non avviata: cannot read " + missing.toUtf8()))
        << log().constData();
    // A plain client on the same port must find nothing listening, showing the view did not fall
    // back to HTTP.
    HttpConnection plain(port);
    EXPECT_FALSE(plain.connected()) << "no plain HTTP in its place";
    ASSERT_EQ(boxes.errors.size(), 1) << "the technician is told, not only the log";
    EXPECT_TRUE(boxes.errors[0].startsWith("Vista ufficio non avviata: cannot read " + missing))
        << boxes.errors[0].toStdString();
}

} // namespace
