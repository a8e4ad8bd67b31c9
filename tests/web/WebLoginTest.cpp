/*
 * Drives the server's login over raw HTTP, then checks the parts behind it on a clock the test
 * holds. The WebLogin fixture serves a filled SQLite archive on all interfaces with a token hash
 * set, so every request there needs the key or a session cookie. postLogin, header and sessionOf
 * build the form request and read the reply. The Sessions, WrongTokens and WrongTokenTable tests
 * use WebSessions, WebAccessCheck and WrongTokenLimit directly. Each of these is given a lambda
 * that returns a `now` the test moves forward, so lifetimes and windows are crossed exactly rather
 * than waited for.
 */
#include "WebAccess.h"
#include "WebAccessCheck.h"
#include "WebServerFixture.h"
#include "WebSessions.h"
#include "WrongTokenLimit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The right key. SetUp puts only its hash in the config, while the tests send the key in plain, as
// a form field or a bearer token.
const QByteArray kToken = "segreto-ufficio";

// Content-Length is counted from the form itself, so "token=segreto-ufficio" goes with 21. An
// empty form gives a request with length 0 and no body.
QByteArray postLogin(const QByteArray& form) {
    return "POST /login HTTP/1.1\r\nHost: x\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(form.size()) + "\r\n\r\n" + form;
}

// The value of a header of the reply (the first of its name), empty when there is none.
QByteArray header(const HttpReply& reply, const QByteArray& name) {
    // Lines are split on '\n' alone, so each one keeps its '\r'; trimmed() drops it along with the
    // blank after the colon. The name is matched whatever its case, and mid() skips the name and
    // its colon.
    for (const QByteArray& line : reply.headers.split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

QByteArray sessionOf(const HttpReply& reply) {
    // The pattern is anchored at the start and needs a ';' after the value. A Set-Cookie for some
    // other cookie, or one with no attributes, therefore yields an empty session.
    const QRegularExpression value(QStringLiteral("^orv_session=([^;]*);"));
    return value.match(QString::fromLatin1(header(reply, "Set-Cookie"))).captured(1).toLatin1();
}

class WebLogin : public testing::Test {
protected:
    void SetUp() override {
        served = std::make_unique<ServedArchive>(DatabaseEngine::Sqlite);
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
        config = ServedArchive::loopback();
        // Listening beyond loopback with a token hash set is what makes the server ask for the key
        // in these tests.
        config.bindAddress = QStringLiteral("0.0.0.0");
        config.tokenHash = hashWebToken(QString::fromLatin1(kToken));
        // serve() returns the port it listens on, or 0 when it could not start.
        port = served->serve(config);
        ASSERT_NE(port, 0);
    }

    // A right key is answered 303 with the cookie. Only the session value is returned, and it is
    // empty if no cookie came.
    QByteArray logIn() {
        HttpConnection connection(port);
        const HttpReply reply = connection.exchange(postLogin("token=" + kToken));
        EXPECT_EQ(reply.status, 303) << reply.body.data();
        return sessionOf(reply);
    }

    std::unique_ptr<ServedArchive> served;
    WebConfig config;
    quint16 port = 0;
};

TEST_F(WebLogin, TheLoginPageNeedsNoTokenAndAWrongKeyGetsItAgainWith401) {
    const HttpReply page = httpGet(port, "/login");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(header(page, "Content-Type").startsWith("text/html"));
    EXPECT_TRUE(page.body.contains("name=\"token\"")) << page.body.data();
    EXPECT_TRUE(page.body.contains("Chiave di accesso"));
    EXPECT_TRUE(page.body.contains("Access key"));
    EXPECT_TRUE(header(page, "Content-Security-Policy").contains("frame-ancestors 'none'"));
    EXPECT_FALSE(page.body.contains("Chiave errata"));

    // Four wrong forms: a wrong key, an empty key, the right key under another field name, and no
    // body at all. Each must get the form back with 401 and no cookie.
    for (const QByteArray& form : {QByteArray("token=segreto"), QByteArray("token="),
                                   QByteArray("chiave=" + kToken), QByteArray()}) {
        SCOPED_TRACE(form.constData());
        HttpConnection connection(port);
        const HttpReply wrong = connection.exchange(postLogin(form));
        EXPECT_EQ(wrong.status, 401);
        EXPECT_TRUE(wrong.body.contains("Chiave errata")) << wrong.body.data();
        EXPECT_TRUE(wrong.body.contains("name=\"token\""));
        EXPECT_TRUE(header(wrong, "Set-Cookie").isEmpty());
    }
}

TEST_F(WebLogin, TheRightKeyOpensASessionWhoseCookieAdmitsUntilLogout) {
    HttpConnection connection(port);
    // As a browser sends it, the key's characters escaped.
    const HttpReply reply = connection.exchange(postLogin("token=segreto%2Dufficio&remember=on"));
    ASSERT_EQ(reply.status, 303) << reply.body.data();
    EXPECT_EQ(header(reply, "Location"), "/");
    const QByteArray cookie = header(reply, "Set-Cookie");
    const QByteArray session = sessionOf(reply);
    // 32 bytes are 256 bits; at 6 bits a character that is 42.67, so 43 characters without
    // padding.
    EXPECT_EQ(session.size(), 43) << cookie.constData(); // 32 bytes in base64url
    EXPECT_FALSE(cookie.contains(kToken));
    for (const char* attribute : {"; HttpOnly", "; SameSite=Strict", "; Path=/"})
        EXPECT_TRUE(cookie.contains(attribute)) << attribute;
    EXPECT_FALSE(cookie.contains("Secure")) << "plain HTTP";
    // logIn() opens a second session, which must differ from this one; this one stays valid for
    // the cases below.
    EXPECT_NE(logIn(), session) << "each login a session of its own";

    struct Case {
        const char* name;
        QByteArray target;
        QByteArray cookie;
        int status;
    };
    // Changing one character keeps the length at 43, so only the value itself can be the reason it
    // is rejected.
    QByteArray altered = session;
    // The replacement letter is picked so that the byte always changes.
    altered[5] = altered[5] == 'A' ? 'B' : 'A';
    // API paths answer 401 with a JSON error, and pages without access redirect 303 to /login. An
    // admitted request for an unknown page gets 404, which tells a valid session apart from a
    // refused one even where nothing is found.
    const Case cases[] = {
        {"the session", "/api/v1/producers", "orv_session=" + session, 200},
        {"among other cookies", "/api/v1/notes/1", "a=1; orv_session=" + session + "; b=2", 200},
        {"a page with the session", "/anything", "orv_session=" + session, 404},
        {"one character changed", "/api/v1/producers", "orv_session=" + altered, 401},
        {"the session cut short", "/api/v1/producers", "orv_session=" + session.left(42), 401},
        {"the token as the cookie", "/api/v1/producers", "orv_session=" + kToken, 401},
        {"the value under another name", "/api/v1/producers", "session=" + session, 401},
        {"empty", "/api/v1/producers", "orv_session=", 401},
        {"a page without access", "/", "", 303},
        {"another page without access", "/notes?from=2026-12-10", "orv_session=" + altered, 303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No Cookie header is sent at all when the case has none, rather than an empty one.
        const HttpReply answer =
            httpGet(port, c.target, c.cookie.isEmpty() ? "" : "Cookie: " + c.cookie + "\r\n");
        EXPECT_EQ(answer.status, c.status);
        if (c.status == 303) {
            EXPECT_EQ(header(answer, "Location"), "/login");
        } else if (c.status == 401) {
            EXPECT_FALSE(answer.json().object()["error"].toString().isEmpty());
        }
    }

    // Logging out redirects to the login page and clears the cookie with Max-Age=0. The server
    // must also forget the session, as the 401 that follows for the same cookie shows.
    const HttpReply out = httpGet(port, "/logout", "Cookie: orv_session=" + session + "\r\n");
    EXPECT_EQ(out.status, 303);
    EXPECT_EQ(header(out, "Location"), "/login");
    EXPECT_TRUE(header(out, "Set-Cookie").contains("Max-Age=0"));
    EXPECT_EQ(httpGet(port, "/api/v1/producers", "Cookie: orv_session=" + session + "\r\n").status,
              401);
}

TEST_F(WebLogin, SessionsEndWhenTheServerStartsAgain) {
    const QByteArray session = logIn();
    ASSERT_FALSE(session.isEmpty());
    // Serving again starts the server anew on the same archive and config, and the session from
    // before is then refused.
    port = served->serve(config);
    ASSERT_NE(port, 0);
    EXPECT_EQ(httpGet(port, "/api/v1/producers", "Cookie: orv_session=" + session + "\r\n").status,
              401);
}

TEST_F(WebLogin, AFormBodyOverItsLimitOrOfNoStatedLengthIsRefusedUnread) {
    struct Case {
        const char* name;
        QByteArray request;
        int status;
    };
    // 5000 bytes of key are over the form's limit (413), and a chunked body states no length
    // (411). In both cases the server must answer at once and close the connection without reading
    // the body.
    const Case cases[] = {
        {"body over the limit", postLogin("token=" + QByteArray(5000, 'x')), 413},
        {"chunked body",
         "POST /login HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
         "6\r\ntoken=\r\n0\r\n\r\n",
         411},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpConnection connection(port);
        EXPECT_EQ(connection.exchange(c.request).status, c.status);
        EXPECT_TRUE(connection.closedByServer());
    }
    // A body within the limit leaves the next request on the connection its whole head.
    HttpConnection connection(port);
    // A 4000-byte wrong key is read whole and refused with 401. If any of it were left unread, it
    // would be parsed as the start of the next request, and the 7000-byte header after it would
    // not get 200.
    ASSERT_EQ(connection.exchange(postLogin("token=" + QByteArray(4000, 'x'))).status, 401);
    EXPECT_EQ(connection.get("/login", "X-Pad: " + QByteArray(7000, 'p') + "\r\n").status, 200);
}

TEST_F(WebLogin, AfterFiveWrongKeysTheClientIsAnswered429ByTheFormTheApiAndThePages) {
    // kMaxWrong wrong keys, each on its own connection, are all still answered 401; the count
    // follows the client address, not the connection.
    for (int i = 0; i < WrongTokenLimit::kMaxWrong; ++i) {
        HttpConnection connection(port);
        ASSERT_EQ(connection.exchange(postLogin("token=segreto")).status, 401) << i;
    }
    HttpConnection form(port);
    // Once the limit is reached, even the right key is refused with 429 and gets no session. The
    // API and the pages refuse in the same way.
    const HttpReply refused = form.exchange(postLogin("token=" + kToken));
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(refused.body.contains("Troppe chiavi errate")) << refused.body.data();
    EXPECT_TRUE(refused.body.contains("name=\"token\""));
    EXPECT_TRUE(header(refused, "Set-Cookie").isEmpty());

    HttpConnection api(port);
    const HttpReply json = api.get("/api/v1/status", "Authorization: Bearer segreto\r\n");
    EXPECT_EQ(json.status, 429);
    EXPECT_EQ(QJsonDocument::fromJson(json.body).object().value("error").toString(),
              QStringLiteral("too many wrong tokens"));
    HttpConnection page(port);
    EXPECT_EQ(page.get("/", "Authorization: Bearer segreto\r\n").status, 429);
}

class Sessions : public testing::Test {
protected:
    std::chrono::steady_clock::time_point now{};
    // At most 3 live sessions, each living 12 hours, on the clock the test holds; now starts at
    // the clock's epoch.
    WebSessions sessions{3, 12h, [this] { return now; }};
};

TEST_F(Sessions, ASessionLivesItsLifetimeAndNoLonger) {
    const QByteArray value = sessions.open();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]{43}$"))
                    .match(QString::fromLatin1(value))
                    .hasMatch())
        << value.constData();
    // The session is valid one second short of its lifetime and not at the lifetime itself. It is
    // also dropped, so live() falls to 0.
    now += 12h - 1s;
    EXPECT_TRUE(sessions.valid(value));
    now += 1s;
    EXPECT_FALSE(sessions.valid(value));
    EXPECT_EQ(sessions.live(), 0);
}

TEST_F(Sessions, AtTheCapTheOldestGoesAndClosingEndsOne) {
    QList<QByteArray> opened;
    // Four sessions a minute apart meet the cap of 3, so the fourth open pushes out opened[0], the
    // oldest.
    for (int i = 0; i < 4; ++i) {
        opened.append(sessions.open());
        now += 1min;
    }
    EXPECT_EQ(sessions.live(), 3);
    EXPECT_FALSE(sessions.valid(opened[0]));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(sessions.valid(opened[i])) << i;
    sessions.close(opened[2]);
    EXPECT_FALSE(sessions.valid(opened[2]));
    EXPECT_TRUE(sessions.valid(opened[3]));
    EXPECT_FALSE(sessions.valid(QByteArray()));
}

// Wrong tokens by client address, the clock held by the test.
class WrongTokens : public testing::Test {
protected:
    static QByteArray bearer(const QByteArray& token) { return "Bearer " + token; }

    std::chrono::steady_clock::time_point now{};
    // Bound to all IPv4 addresses with the default limits, so the token is needed. The clock is
    // the fixture's now.
    WebAccessCheck access{QHostAddress(QHostAddress::AnyIPv4),
                          hashWebToken(QString::fromLatin1(kToken)), WebLimits{},
                          [this] { return now; }};
    const QHostAddress guesser{QStringLiteral("192.168.1.66")};
    const QHostAddress office{QStringLiteral("192.168.1.10")};
};

TEST_F(WrongTokens, AGuessingAddressIsRefusedUnhashedWhileOthersAndWhatWasAdmittedPass) {
    using Access = WebAccessCheck::Access;
    // Wrong keys by check: one at 0 s, then kMaxWrong - 2 more at 1 s, each still answered
    // Refused.
    EXPECT_EQ(access.check(guesser, bearer("segreto"), {}), Access::Refused);
    now += 1s;
    for (int i = 1; i < WrongTokenLimit::kMaxWrong - 1; ++i)
        EXPECT_EQ(access.check(guesser, bearer("segreto"), {}), Access::Refused) << i;
    // At kWindow - 1 s the first wrong key is still inside the window. This login makes kMaxWrong
    // wrong ones in all, and it is itself still Refused.
    now += WrongTokenLimit::kWindow - 2s;
    EXPECT_EQ(access.logIn(guesser, "segreto").access, Access::Refused);

    // Refused before the hashing: even the right token, and many of them cost next to nothing.
    EXPECT_EQ(access.check(guesser, bearer(kToken), {}), Access::TooManyWrong);
    // Fifty refusals must take under 2 s in all, which they could not do if each one hashed the
    // token.
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(access.logIn(guesser, kToken).access, Access::TooManyWrong);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);

    // Another address is not limited. The session it gets is then admitted from the guesser too,
    // and so is the right bearer token, while a wrong one is still TooManyWrong.
    const WebAccessCheck::LogIn fromOffice = access.logIn(office, kToken);
    ASSERT_EQ(fromOffice.access, Access::Admitted);
    EXPECT_EQ(access.check(guesser, {}, "orv_session=" + fromOffice.session), Access::Admitted);
    EXPECT_EQ(access.check(guesser, bearer(kToken), {}), Access::Admitted);
    EXPECT_EQ(access.check(guesser, bearer("segreto"), {}), Access::TooManyWrong);

    // The first wrong one leaves the window: the address may try once more.
    now += 1s;
    // now is kWindow here, so the wrong key from 0 s drops out and kMaxWrong - 1 remain. This one
    // is Refused and fills the count again, so the next is TooManyWrong.
    EXPECT_EQ(access.check(guesser, bearer("segreto"), {}), Access::Refused);
    EXPECT_EQ(access.check(guesser, bearer("segreto"), {}), Access::TooManyWrong);
}

TEST(WrongTokenTable, BeyondItsCapTheAddressWrongLongestAgoIsForgotten) {
    std::chrono::steady_clock::time_point now{};
    // WrongTokenLimit on its own, with the clock held by the test.
    WrongTokenLimit limit([&now] { return now; });
    const QHostAddress first(QStringLiteral("10.0.0.1"));
    for (int i = 0; i < WrongTokenLimit::kMaxWrong; ++i)
        limit.countWrong(first);
    now += 1s;
    // Distinct addresses counted up from one base value, each with one wrong key at 1 s. Together
    // with first they fill the table to kMaxAddresses.
    for (int i = 1; i < WrongTokenLimit::kMaxAddresses; ++i)
        limit.countWrong(QHostAddress(quint32(0x0b000000 + i)));
    EXPECT_TRUE(limit.refuses(first));
    // One address over the cap: the entry whose wrong keys are oldest, first's at 0 s, is
    // forgotten, so first is no longer refused.
    limit.countWrong(QHostAddress(QStringLiteral("12.0.0.1")));
    EXPECT_FALSE(limit.refuses(first));
}

} // namespace
