/*
 * Tests the Host check of the web server. It first checks hostAdmitted alone, for loopback and
 * non-loopback bind addresses, and then checks a served archive answering plain requests and live
 * WebSocket upgrades. On loopback, a foreign or missing Host gets 421 with a JSON body whose only
 * key is error, and a live socket is upgraded and then closed. Bound beyond loopback, the Host is
 * ignored and the bearer token decides. Each served test fills a fresh SQLite archive in SetUp
 * before serving it.
 */
#include "HostCheck.h"
#include "LiveFeed.h"
#include "WebAccess.h"
#include "WebServerFixture.h"

#include <QJsonObject>
#include <QTcpSocket>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>

namespace {

constexpr int kWait = 5000; // ms, for what must come at once

// One Host value tried against hostAdmitted, and whether a server bound to loopback must accept
// it.
struct HostCase {
    const char* name;
    QByteArray host;
    bool admitted;
};

TEST(HostCheck, OnLoopbackOnlyTheLoopbackNamesAreAnswered) {
    // Admitted are the loopback names only: any letter case, an optional trailing dot, an optional
    // numeric port, and surrounding spaces. IPv6 is admitted only in brackets, and empty,
    // non-numeric, overlong or doubled ports are refused.
    const HostCase cases[] = {
        {"IPv4 loopback", "127.0.0.1", true},
        {"IPv4 loopback with a port", "127.0.0.1:8080", true},
        {"localhost", "localhost", true},
        {"localhost in capitals with a port", "LocalHost:8080", true},
        {"localhost with a trailing dot", "localhost.", true},
        {"localhost with a trailing dot and a port", "localhost.:80", true},
        {"IPv6 loopback", "[::1]", true},
        {"IPv6 loopback with a port", "[::1]:8080", true},
        {"spaces around", " localhost ", true},
        {"no Host", "", false},
        {"a rebound name", "evil.example", false},
        {"a rebound name with the port", "evil.example:8080", false},
        {"a name ending in localhost", "evil.localhost", false},
        {"localhost as a subdomain", "localhost.evil.example", false},
        {"another loopback address", "127.0.0.2", false},
        {"IPv6 loopback without brackets", "::1", false},
        {"an empty port", "localhost:", false},
        {"a port that is no number", "localhost:80x", false},
        {"a port too long", "localhost:123456", false},
        {"no name before the port", ":8080", false},
        {"two ports", "localhost:80:80", false},
        {"the machine's LAN address", "192.168.1.10", false},
    };
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both loopback addresses, IPv4 and IPv6, must give the same verdict for every name.
        EXPECT_EQ(hostAdmitted(QHostAddress(QHostAddress::LocalHost), c.host), c.admitted);
        EXPECT_EQ(hostAdmitted(QHostAddress(QHostAddress::LocalHostIPv6), c.host), c.admitted);
        EXPECT_TRUE(hostAdmitted(QHostAddress(QHostAddress::AnyIPv4), c.host))
            << "beyond loopback the token guards, whatever the name";
        // A concrete LAN address behaves like the wildcard: every name is admitted, even an empty
        // Host.
        EXPECT_TRUE(hostAdmitted(QHostAddress(QStringLiteral("192.168.1.10")), c.host));
    }
}

class ServedHostCheck : public testing::Test {
protected:
    void SetUp() override {
        // A fresh archive for each test, so each serve() starts from the same filled data.
        served = std::make_unique<ServedArchive>(DatabaseEngine::Sqlite);
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
    }

    // One request with the Host line given (none when empty) and no other header.
    static HttpReply getWithHost(quint16 port, const QByteArray& target, const QByteArray& host) {
        HttpConnection connection(port);
        // Written by hand because httpGet always sends Host: localhost; this way a test can send a
        // foreign Host or none at all.
        return connection.exchange("GET " + target + " HTTP/1.1\r\n" +
                                   (host.isEmpty() ? QByteArray() : "Host: " + host + "\r\n") +
                                   "\r\n");
    }

    std::unique_ptr<ServedArchive> served;
};

TEST_F(ServedHostCheck, OnLoopbackARequestNamingAnotherHostIsMisdirected) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    const QByteArray ownPort = ':' + QByteArray::number(port);
    struct Case {
        const char* name;
        QByteArray target;
        QByteArray host;
        int status;
    };
    // Pages, static files and unknown paths are refused just like the API; an unknown path also
    // gets 421, not a not-found status.
    const Case cases[] = {
        {"API by a rebound name", "/api/v1/producers", "evil.example" + ownPort, 421},
        {"a note by a rebound name", "/api/v1/notes/1", "evil.example", 421},
        {"a page by a rebound name", "/", "evil.example" + ownPort, 421},
        {"a file of the pages by a rebound name", "/static/frame.js", "evil.example", 421},
        {"an unknown path by a rebound name", "/api/v1/nothing", "evil.example", 421},
        {"API without Host", "/api/v1/producers", "", 421},
        {"API by 127.0.0.1", "/api/v1/producers", "127.0.0.1" + ownPort, 200},
        {"API by localhost", "/api/v1/producers", "LOCALHOST.", 200},
        {"API by [::1]", "/api/v1/producers", "[::1]" + ownPort, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = getWithHost(port, c.target, c.host);
        EXPECT_EQ(reply.status, c.status);
        // Every refusal must carry a JSON object whose only key is error.
        if (c.status == 421) {
            EXPECT_EQ(reply.json().object().keys(), QStringList{QStringLiteral("error")})
                << reply.body.data();
        }
    }
}

TEST_F(ServedHostCheck, BeyondLoopbackTheHostIsLeftToTheToken) {
    // Starts from the loopback configuration and changes only the bind address and the token's
    // hash, so only these two differ from the tests above.
    WebConfig open = ServedArchive::loopback();
    open.bindAddress = QStringLiteral("0.0.0.0");
    open.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 port = served->serve(open);
    ASSERT_NE(port, 0);
    HttpConnection connection(port);
    const HttpReply reply =
        connection.exchange("GET /api/v1/producers HTTP/1.1\r\nHost: orv-ufficio.example\r\n"
                            "Authorization: Bearer segreto-ufficio\r\n\r\n");
    EXPECT_EQ(reply.status, 200);
    // The same foreign Host without the token is refused with 401, by the token, and not with 421
    // by the name.
    EXPECT_EQ(getWithHost(port, "/api/v1/producers", "orv-ufficio.example").status, 401);
}

// The first frame the server sends on a live socket opened with this Host: its opcode byte and
// the two bytes after the length (a close frame's code), or nothing.
QByteArray firstLiveFrame(quint16 port, const QByteArray& host) {
    // A raw socket, so the upgrade request carries exactly the Host given and nothing else decides
    // the answer.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(kWait))
        return {};
    socket.write(
        "GET /api/v1/live HTTP/1.1\r\nHost: " + host +
        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray received;
    qsizetype headEnd = -1;
    (void)QTest::qWaitFor(
        [&] {
            received += socket.readAll();
            headEnd = received.indexOf("\r\n\r\n");
            // Waits for the head plus four more bytes: the opcode byte, the length byte and the
            // two bytes that are compared.
            return headEnd >= 0 && received.size() >= headEnd + 4 + 4;
        },
        kWait);
    // Any other answer comes back as its first 40 bytes, so an HTTP refusal shows up in the failed
    // comparison.
    if (headEnd < 0 || !received.startsWith("HTTP/1.1 101"))
        return received.left(40);
    const QByteArray frame = received.mid(headEnd + 4);
    // Skips the length byte: a short unmasked frame from the server has a one-byte length, so
    // bytes 2 and 3 begin the payload.
    return frame.left(1) + frame.mid(2, 2);
}

TEST_F(ServedHostCheck, OnLoopbackALiveSocketNamingAnotherHostIsClosedAsAPolicyViolation) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    LiveSnapshot snapshot;
    snapshot.takenAt = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    // Publishes a snapshot first, so an admitted socket has something to send at once.
    served->board.publish(std::make_shared<const LiveSnapshot>(snapshot));
    const QByteArray closedAsPolicyViolation("\x88\x03\xf0", 3); // close, 1008
    const QByteArray ownPort = ':' + QByteArray::number(port);

    EXPECT_EQ(firstLiveFrame(port, "evil.example" + ownPort), closedAsPolicyViolation);
    // A name that only begins with localhost is no loopback name.
    EXPECT_EQ(firstLiveFrame(port, "localhost.evil.example"), closedAsPolicyViolation);
    const QByteArray admitted = firstLiveFrame(port, "127.0.0.1" + ownPort);
    // Only the opcode byte of the admitted socket's frame is compared, not the snapshot it
    // carries.
    EXPECT_EQ(admitted.left(1), QByteArray("\x81")) << "the latest snapshot as a text frame";
}

} // namespace
