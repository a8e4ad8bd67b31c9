/*
 * Checks the server's defences rather than the content of its answers: bad or unknown requests,
 * request heads over the limit, the token needed beyond loopback, the cap on clients, the idle
 * timeout, a client that asks on without reading, and a bind address that is not an address. Each
 * fixture test fills a SQLite archive, then serves it with the WebConfig and WebLimits it needs.
 * It speaks raw HTTP through HttpConnection, or through QTcpSocket or a POSIX socket where the
 * test must control the bytes or the buffers. The last test drives RequestSizeLimit on its own,
 * chunk by chunk, with a head limit of 100 bytes and a body limit of 60.
 */
#include "RequestSizeLimit.h"
#include "WebAccess.h"
#include "WebServerFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class WebGuard : public testing::Test {
protected:
    // The server isn't started here, because each test serves with its own configuration and
    // limits.
    void SetUp() override {
        served = std::make_unique<ServedArchive>(DatabaseEngine::Sqlite);
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
    }

    std::unique_ptr<ServedArchive> served;
};

// A raw request, sent exactly as written, with the status it must be refused with.
struct Refusal {
    const char* name;
    QByteArray request;
    int status;
};

// A minimal HTTP/1.1 GET head: the request line, a Host header and the blank line that ends the
// head.
QByteArray get(const QByteArray& target) {
    return "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

TEST_F(WebGuard, BadRequestsAreRefusedWithTheirStatusAndAReason) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    // Every malformed date, extra or repeated parameter, or producer that isn't a code is 400. A
    // well-formed number with no note, 0 included, is 404. Dot-dot segments, raw or
    // percent-encoded, give 404 instead of reaching the path they would resolve to, and POST and
    // DELETE find no route.
    const Refusal cases[] = {
        {"date not on the calendar", get("/api/v1/notes?from=2026-02-30"), 400},
        {"month out of range", get("/api/v1/notes?to=2026-13-01"), 400},
        {"date without leading zeros", get("/api/v1/notes?from=2026-2-01"), 400},
        {"date the Italian way", get("/api/v1/notes?from=12/12/2026"), 400},
        {"date with a time", get("/api/v1/notes?from=2026-12-12T00:00"), 400},
        {"empty date", get("/api/v1/notes?from="), 400},
        {"from after to", get("/api/v1/notes?from=2026-12-12&to=2026-12-11"), 400},
        {"parameter twice", get("/api/v1/notes?from=2026-12-10&from=2026-12-11"), 400},
        {"unknown parameter", get("/api/v1/notes?day=2026-12-10"), 400},
        {"producer not a code", get("/api/v1/notes?producer=7%27%20OR%201=1"), 400},
        {"producer too long", get("/api/v1/notes?producer=123456"), 400},
        {"unknown note", get("/api/v1/notes/99"), 404},
        {"note zero", get("/api/v1/notes/0"), 404},
        {"note not a number", get("/api/v1/notes/abc"), 400},
        {"note with a sign", get("/api/v1/notes/-1"), 400},
        {"note number too long", get("/api/v1/notes/12345678901"), 400},
        {"dot-dot as the note", get("/api/v1/notes/.."), 400},
        {"dot-dot in the path", get("/api/v1/../v1/status"), 404},
        {"dot-dot encoded", get("/api/v1/%2e%2e/v1/producers"), 404},
        {"unknown path", get("/api/v1/nothing"), 404},
        {"outside the API", get("/etc/passwd"), 404},
        {"writing is no method here",
         "POST /api/v1/notes HTTP/1.1\r\nHost: localhost\r\n"
         "Content-Length: 2\r\n\r\n{}",
         404},
        {"deleting is no method here", "DELETE /api/v1/notes/1 HTTP/1.1\r\nHost: localhost\r\n\r\n",
         404},
    };
    // A fresh connection per case, so a refusal that closes its connection can't spoil the next
    // case.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        HttpConnection connection(port);
        const HttpReply reply = connection.exchange(c.request);
        EXPECT_EQ(reply.status, c.status);
        // Every refusal must carry a non-empty error text in its JSON.
        EXPECT_FALSE(reply.json().object()["error"].toString().isEmpty()) << reply.body.data();
    }
    // Nothing was changed by any of them.
    EXPECT_TRUE(served->writer().findNote(1));
    // All kArchivedNotes notes are still listed after the POST and the DELETE.
    EXPECT_EQ(httpGet(port, "/api/v1/notes").json().array().size(), kArchivedNotes);
}

TEST_F(WebGuard, ARequestHeadOverTheLimitIsRefusedAndTheConnectionClosed) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    // One head is too long in its request line (a 100 KiB date) and one in a 9000-byte header. A
    // 431, a 414 or no answer at all is accepted, but the connection must be closed.
    for (const QByteArray& request : {get("/api/v1/notes?from=" + QByteArray(100 * 1024, 'x')),
                                      "GET /api/v1/status HTTP/1.1\r\nHost: localhost\r\nX-Long: " +
                                          QByteArray(9000, 'y') + "\r\n\r\n"}) {
        HttpConnection connection(port);
        const HttpReply reply = connection.exchange(request);
        EXPECT_TRUE(reply.status == 431 || reply.status == 414 || reply.status == 0)
            << reply.status;
        EXPECT_TRUE(connection.closedByServer());
    }
    // Many requests on one connection, each within the limit, are not added up.
    HttpConnection connection(port);
    // Thirty heads of more than 500 bytes each make over 15000 bytes on one connection, more than
    // the 9000-byte header refused above. The count must therefore start again with each request.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(
            connection.get("/api/v1/producers", "X-Pad: " + QByteArray(500, 'p') + "\r\n").status,
            200)
            << i;
}

TEST_F(WebGuard, BeyondLoopbackEveryRequestNeedsTheToken) {
    // The loopback configuration, bound to every interface instead and given the hash of the
    // token.
    WebConfig open = ServedArchive::loopback();
    open.bindAddress = QStringLiteral("0.0.0.0");
    open.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 port = served->serve(open);
    ASSERT_NE(port, 0);

    struct Case {
        const char* name;
        QByteArray target;
        QByteArray header;
        int status;
    };
    // The token is checked before the path and the parameters, so without it even an unknown path
    // or a bad date is 401. The scheme matches in any case ("bearer"), but the token must match
    // exactly: a last letter in another case is refused. Each case runs on its own connection, so
    // an earlier right token opens nothing for the next.
    const Case cases[] = {
        {"no token", "/api/v1/producers", "", 401},
        {"wrong token", "/api/v1/producers", "Authorization: Bearer segreto\r\n", 401},
        {"right token, other scheme", "/api/v1/producers",
         "Authorization: Basic segreto-ufficio\r\n", 401},
        {"empty bearer", "/api/v1/producers", "Authorization: Bearer \r\n", 401},
        {"unknown path without a token", "/api/v1/nothing", "", 401},
        {"bad parameter without a token", "/api/v1/notes?from=x", "", 401},
        {"right token", "/api/v1/producers", "Authorization: Bearer segreto-ufficio\r\n", 200},
        {"right token again", "/api/v1/notes/1", "Authorization: bearer segreto-ufficio\r\n", 200},
        {"wrong token after the right one", "/api/v1/notes/1",
         "Authorization: Bearer segreto-ufficiO\r\n", 401},
        {"right token, unknown path", "/api/v1/nothing",
         "Authorization: Bearer segreto-ufficio\r\n", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = httpGet(port, c.target, c.header);
        EXPECT_EQ(reply.status, c.status);
        // Every answer other than 200 must carry an error text.
        EXPECT_FALSE(reply.json().object()["error"].toString().isEmpty() && c.status != 200);
        if (c.status == 401) {
            // The headers are lowered and searched after a newline, so each must start its own
            // line: WWW-Authenticate with the bearer scheme, and Cache-Control no-store so that
            // the refusal is not cached.
            const QByteArray headers = reply.headers.toLower();
            EXPECT_TRUE(headers.contains("\nwww-authenticate: bearer")) << headers.constData();
            EXPECT_TRUE(headers.contains("\ncache-control: no-store")) << headers.constData();
        }
    }
}

TEST_F(WebGuard, BeyondLoopbackWithoutAHashNoTokenOpens) {
    // Neither an empty hash nor the plain token stored where its hash belongs lets in the token or
    // an empty bearer.
    for (const QString& stored : {QString(), QStringLiteral("segreto-ufficio")}) {
        WebConfig open = ServedArchive::loopback();
        open.bindAddress = QStringLiteral("0.0.0.0");
        open.tokenHash = stored;
        const quint16 port = served->serve(open);
        ASSERT_NE(port, 0);
        EXPECT_EQ(
            httpGet(port, "/api/v1/producers", "Authorization: Bearer segreto-ufficio\r\n").status,
            401);
        EXPECT_EQ(httpGet(port, "/api/v1/producers", "Authorization: Bearer \r\n").status, 401);
    }
}

TEST_F(WebGuard, ClientsBeyondTheCapAreTurnedAwayAndTheOthersServed) {
    WebLimits limits;
    // With a cap of 2, a third connection must be answered 503 and closed, while the two held
    // connections keep being served.
    limits.maxClients = 2;
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    // first is held through a pointer, so that reset() can close it mid-test.
    auto first = std::make_unique<HttpConnection>(port);
    HttpConnection second(port);
    // Answered, so the server holds both.
    ASSERT_EQ(first->get("/api/v1/producers").status, 200);
    ASSERT_EQ(second.get("/api/v1/producers").status, 200);

    HttpConnection third(port);
    EXPECT_EQ(third.get("/api/v1/producers").status, 503);
    EXPECT_TRUE(third.closedByServer());
    EXPECT_EQ(second.get("/api/v1/producers").status, 200);

    // Once a client goes, its place is free again (the server learns it when its socket says so).
    first.reset();
    // The server learns of the close only when its socket reports it, so the request is retried
    // for up to 5 seconds; tries before then are turned away.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (status != 200 && std::chrono::steady_clock::now() < deadline)
        status = httpGet(port, "/api/v1/producers").status;
    EXPECT_EQ(status, 200);
}

TEST_F(WebGuard, ASilentConnectionIsClosedAfterTheIdleTime) {
    WebLimits limits;
    // With 200 ms of idle time, a connection that sends nothing must be closed within the wait of
    // closedByServer.
    limits.idleTimeout = std::chrono::milliseconds(200);
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    HttpConnection silent(port);
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.closedByServer());
}

// Slowloris: each byte alone comes well within the idle time, the request never whole.
TEST_F(WebGuard, ARequestTrickledAByteAtATimeIsClosedAfterTheIdleTime) {
    WebLimits limits;
    // The idle time is 300 ms and a byte comes every 50 ms, so silence alone never reaches the
    // limit. The test passes only if the unfinished request itself is timed.
    limits.idleTimeout = std::chrono::milliseconds(300);
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    const QByteArray head =
        "GET /api/v1/producers HTTP/1.1\r\nHost: localhost\r\nX-Slow: " + QByteArray(100, 's') +
        "\r\n\r\n";
    QTcpSocket slow;
    slow.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(slow.waitForConnected(5000));
    qsizetype sent = 0;
    // A byte every 50 ms: the whole head would take five seconds.
    while (sent < head.size() && slow.state() == QAbstractSocket::ConnectedState) {
        // One byte per turn. waitForDisconnected(50) both paces the bytes and notices the server's
        // close, which ends the loop.
        slow.write(head.mid(sent++, 1));
        slow.waitForBytesWritten(1000);
        slow.waitForDisconnected(50);
    }
    // The head must not have been sent whole before the close, and the socket must end
    // unconnected, either at once or within 5 seconds.
    EXPECT_LT(sent, head.size()) << "the trickled request was taken whole";
    EXPECT_TRUE(slow.state() == QAbstractSocket::UnconnectedState ||
                slow.waitForDisconnected(5000));
}

// Requests for Chart.js pipelined by a client that reads nothing: each answer would wait in the
// program's memory. The client's socket is a plain one that takes no byte, so its receiving buffer
// and the server's sending one fill, and the server's own buffer is what grows. It holds the one
// place there is: the place is free again once the server has closed it.
TEST_F(WebGuard, AClientAskingOnWithoutReadingIsClosedBeforeItsAnswersPileUp) {
    WebLimits limits;
    // A single place and an hour of idle time, so only the unread answers, over 256 KiB, can get
    // this client closed.
    limits.maxClients = 1;
    limits.idleTimeout = std::chrono::hours(1);
    limits.maxUnreadBytes = 256 * 1024;
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    // A plain POSIX socket with a 4096-byte receive buffer set before connect. It never reads, so
    // it takes in little.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int small = 4096;
    ASSERT_EQ(::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small), 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
    QByteArray requests;
    // 2000 pipelined heads of 54 bytes each, 108000 bytes sent in one call. MSG_NOSIGNAL keeps a
    // peer that has closed from raising SIGPIPE in the test.
    for (int i = 0; i < 2000; ++i)
        requests += "GET /static/chart.min.js HTTP/1.1\r\nHost: localhost\r\n\r\n";
    ASSERT_EQ(::send(fd, requests.constData(), size_t(requests.size()), MSG_NOSIGNAL),
              requests.size());
    int status = 0;
    // The silent reader holds the only place, so a 200 for another client shows that the server
    // has closed it. This is tried for up to 10 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (status != 200 && std::chrono::steady_clock::now() < deadline)
        status = httpGet(port, "/api/v1/producers").status;
    EXPECT_EQ(status, 200) << "the server kept answering into its memory";
    ::close(fd);
}

TEST_F(WebGuard, AnAddressThatIsNoAddressIsReported) {
    WebConfig config = ServedArchive::loopback();
    // A host name is not an address: start must name it in its problem, return port 0 and leave
    // the server stopped.
    config.bindAddress = QStringLiteral("office-pc");
    const LiveSnapshotBoard board;
    // An empty board and a function that returns false are enough, because only start is tested
    // here.
    WebServer server(board, [](TDataModule1&) { return false; });
    const WebServer::Started started = server.start(config);
    EXPECT_EQ(started.port, 0);
    EXPECT_TRUE(started.problem.contains("office-pc"));
    EXPECT_FALSE(server.running());
    EXPECT_EQ(server.start(WebConfig{}).port, 0) << "port 0 is off";
}

// One case: the chunks fed in order, and the verdict expected after the last of them.
struct SizeCase {
    const char* name;
    QList<QByteArray> chunks;
    RequestSize verdict;
};

TEST(RequestSizeLimit, CountsEachRequestHeadAcrossChunksAndSkipsBodiesOfAStatedLength) {
    using enum RequestSize;
    // With a head limit of 100: 40 + 2 + 54 + 4 = 100 bytes is within, while 55 b's make 101 and
    // too long. Three chunks of 40 with no end of head make 120.
    const QByteArray line(40, 'a');
    const QByteArray post = "POST /login HTTP/1.1\r\nContent-Length: ";
    // A head is counted up to its end, CRLF CRLF or LF LF, even when that end is split over
    // chunks, so three heads of 44 bytes, 132 in all, are within. A body of stated Content-Length
    // is skipped, so its 60 newlines count toward no head; the header name matches in any case and
    // its value may carry blanks. A length over 60 is BodyTooLong; a length that is too large,
    // negative or empty, or a chunked body, is BodyUnsized.
    const SizeCase cases[] = {
        {"one short head", {"GET / HTTP/1.1\r\nHost: localhost\r\n\r\n"}, Within},
        {"exactly the limit", {line + "\r\n" + QByteArray(54, 'b') + "\r\n\r\n"}, Within},
        {"one byte over", {line + "\r\n" + QByteArray(55, 'b') + "\r\n\r\n"}, HeadTooLong},
        {"head without its end", {QByteArray(101, 'c')}, HeadTooLong},
        {"over the limit in small chunks", {line, line, line}, HeadTooLong},
        {"end split across chunks", {line + "\r", "\n\r", "\n" + line + "\r\n\r\n", line}, Within},
        {"lines ending in LF alone", {line + "\n\n", line + "\n\n", line + "\n\n"}, Within},
        {"two heads each within",
         {line + "\r\n\r\n" + line + "\r\n\r\n" + line + "\r\n\r\n"},
         Within},
        {"body at its limit, not counted in the next head",
         {post + "60\r\n\r\n", QByteArray(60, '\n'), line + "\r\n\r\n" + line},
         Within},
        {"body length in any case, split from its head",
         {"POST /login HTTP/1.1\r\ncontent-LENGTH:  3 \r", "\n\r\nx", "\r\n", line + "\n\n"},
         Within},
        {"body over its limit", {post + "61\r\n\r\n"}, BodyTooLong},
        {"body length far over", {post + "99999999999999999999\r\n\r\n"}, BodyUnsized},
        {"body length no number", {post + "-1\r\n\r\n"}, BodyUnsized},
        {"body length empty", {post + "\r\n\r\n"}, BodyUnsized},
        {"chunked body",
         {"POST /login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"},
         BodyUnsized},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh limit for each case; only the verdict of the last take is compared.
        RequestSizeLimit limit(100, 60);
        RequestSize verdict = Within;
        for (const QByteArray& chunk : c.chunks)
            verdict = limit.take(chunk);
        EXPECT_EQ(verdict, c.verdict);
    }
}

} // namespace
