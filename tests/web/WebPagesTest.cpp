/*
 * Serves the filled archive and checks what the browser pages get: static files with their types
 * and caching, page texts in the wanted language, and the live WebSocket feed. Each WebPages test
 * starts a server through ServedArchive, often with its own WebConfig or WebLimits. It publishes
 * LiveSnapshots on served->board and reads what LiveClient sockets receive. LiveClient,
 * statusOnceAPlaceIsFree and webThreadWakeUps run on the test's thread and run its event loop
 * while they wait, while the server answers from its own thread. The last test builds a LiveFeed
 * on a bare QHttpServer, so that a held clock can expire a session.
 */
#include "ApiJson.h"
#include "LiveFeed.h"
#include "WebAccess.h"
#include "WebAccessCheck.h"
#include "WebServerFixture.h"
#include "WebTexts.h"

#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWebSocket>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <set>

namespace {

// Long enough that a failed wait means the thing never came, while a wait that succeeds ends as
// soon as it does.
constexpr int kWait = 5000; // ms, for what must come at once

// The fruit count goes into tot[2][6], which the feed's totals carry as "tot7q3", as the first
// live test checks. The derived fields are computed again from the totals. The second sets
// takenAt, so each snapshot differs from the last.
LiveSnapshot snapshotAt(int second, int fruit) {
    LiveSnapshot s;
    s.takenAt = QDateTime(QDate(2026, 12, 13), QTime(10, 0, second));
    s.machineState = QStringLiteral("4 - Lavoro");
    s.programCode = QStringLiteral("05");
    s.programDescription = QStringLiteral("Mele");
    s.cupsPerSecond = 12.5;
    s.qualityAlarm = true;
    s.totals.tot[2][6] = fruit;
    s.totals.totq5 = 3;
    s.fields = computeSnapshotFields(s.totals);
    s.calibreNames[2][6] = QStringLiteral("70-75");
    return s;
}

void publish(LiveSnapshotBoard& board, const LiveSnapshot& snapshot) {
    // The board takes shared, unchangeable snapshots, and each publish hands it a new copy.
    board.publish(std::make_shared<const LiveSnapshot>(snapshot));
}

// A live page's connection, on the test's thread: the server's thread answers meanwhile.
class LiveClient {
public:
    explicit LiveClient(quint16 port, const QByteArray& authorization = {},
                        const QString& path = QString::fromLatin1(LiveFeed::kPath),
                        const QByteArray& cookie = {}) {
        // The socket opens asynchronously; nothing happens until the test thread's event loop
        // runs, which the waits below do.
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
        if (!authorization.isEmpty())
            request.setRawHeader("Authorization", authorization);
        if (!cookie.isEmpty())
            request.setRawHeader("Cookie", cookie);
        // Every text message is kept as a parsed JSON object, in the order it came. A text that is
        // not a JSON object is kept as an empty object.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            messages.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        // closed is set on any disconnect, whichever side closed.
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        socket.open(request);
    }

    bool opened() {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                               kWait);
    }
    bool received(int count) {
        (void)QTest::qWaitFor([&] { return messages.size() >= count || closed; }, kWait);
        // The wait stops early once the socket has closed, so a refused client fails at once
        // instead of after kWait; the result still says whether enough messages came.
        return messages.size() >= count;
    }
    bool closedByServer() {
        // True once the socket has disconnected within kWait. It does not check which side closed
        // it.
        return QTest::qWaitFor([this] { return closed; }, kWait);
    }

    QWebSocket socket;
    QList<QJsonObject> messages;
    bool closed = false;
};

// The status the server answers once a place is free, asking again while it is full (it learns
// that a client went when that client's socket says so).
int statusOnceAPlaceIsFree(quint16 port) {
    // Polls until a 200 comes or 5 s pass; while the server is full it answers 503. The last
    // status seen is returned, so a place never freed shows as that status instead of 200.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (status != 200 && std::chrono::steady_clock::now() < deadline)
        status = httpGet(port, "/api/v1/status").status;
    return status;
}

class WebPages : public testing::Test {
protected:
    void SetUp() override {
        served = std::make_unique<ServedArchive>(DatabaseEngine::Sqlite);
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
    }

    // By default the modules come from the folder of the build's languages. A test can pass
    // another folder to control which languages exist.
    static WebConfig withModules(const QString& folder = QStringLiteral(ORV_MODULES_DIR)) {
        WebConfig config = ServedArchive::loopback();
        config.modulesFolder = folder;
        return config;
    }

    std::unique_ptr<ServedArchive> served;
};

struct FileCase {
    const char* target;
    const char* type;
    const char* contains;
};

TEST_F(WebPages, PagesAndTheirFilesAreServedWithTheirTypes) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    const FileCase cases[] = {
        {"/", "text/html; charset=utf-8", "data-key=\"machineState\""},
        {"/static/frame.js", "text/javascript; charset=utf-8", "getJson"},
        {"/static/live.js", "text/javascript; charset=utf-8", "/api/v1/live"},
        {"/static/frame.css", "text/css; charset=utf-8", "header#frame"},
        // Copied from the system's Chart.js at build time.
        {"/static/chart.min.js", "text/javascript; charset=utf-8", "Chart"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.target);
        const HttpReply reply = httpGet(port, c.target);
        ASSERT_EQ(reply.status, 200);
        // Headers are lowercased and searched with a leading "\n", so a name matches only at the
        // start of a header line.
        const QByteArray headers = reply.headers.toLower();
        EXPECT_TRUE(headers.contains(QByteArray("\ncontent-type: ") + c.type)) << headers.data();
        EXPECT_TRUE(headers.contains("\ncache-control: ")) << headers.data();
        EXPECT_TRUE(reply.body.contains(c.contains));
    }
    EXPECT_TRUE(httpGet(port, "/").headers.toLower().contains("\ncontent-security-policy: "));
    // A missing file, the bare folder, two escaped attempts to climb out of it, and an HTML file
    // not served this way must all get 404.
    for (const char* missing : {"/static/nothing.js", "/static/", "/static/..%2fWebPages.h",
                                "/static/%2e%2e", "/live.html"})
        EXPECT_EQ(httpGet(port, missing).status, 404) << missing;
}

TEST_F(WebPages, TheBrowserKeepsStaticFilesAndAsksAgainButKeepsNoPageOrData) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    const HttpReply chart = httpGet(port, "/static/chart.min.js");
    ASSERT_EQ(chart.status, 200);
    const QByteArray headers = chart.headers.toLower();
    EXPECT_TRUE(headers.contains("\ncache-control: private, no-cache")) << headers.data();
    // 7 is the length of "\netag: ". Lowercasing keeps every offset the same, so positions found
    // in the lowered copy cut the tag out of the original headers, up to its '\r'.
    const qsizetype at = headers.indexOf("\netag: ");
    ASSERT_GE(at, 0) << headers.data();
    const QByteArray tag = chart.headers.mid(at + 7, headers.indexOf('\r', at) - at - 7);

    const HttpReply held = httpGet(port, "/static/chart.min.js", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(held.status, 304);
    EXPECT_TRUE(held.body.isEmpty());
    // A browser takes these headers for the file it holds: a wrong type would refuse a script.
    EXPECT_TRUE(held.headers.toLower().contains("\ncontent-type: text/javascript"))
        << held.headers.data();
    // A tag belongs to its own file; sent for another file, it must not give 304.
    EXPECT_EQ(httpGet(port, "/static/frame.js", "If-None-Match: " + tag + "\r\n").status, 200)
        << "another file's tag";

    // A snapshot is published so that the data routes have something to answer with.
    publish(served->board, snapshotAt(1, 5));
    // Pages, API data, texts and even a 404 must all say no-store, unlike the static files above.
    for (const char* target : {"/", "/notes", "/api/v1/status", "/api/v1/producers",
                               "/texts?lang=en", "/static/nothing.js"}) {
        SCOPED_TRACE(target);
        const HttpReply reply = httpGet(port, target);
        EXPECT_NE(reply.status, 0);
        EXPECT_TRUE(reply.headers.toLower().contains("\ncache-control: no-store"))
            << reply.headers.data();
    }
}

// Every text the pages write, in their files: data-text="..." and Orv.t("...").
std::set<QString> textsOfThePages() {
    std::set<QString> texts;
    // Captures what stands between the quotes of data-text="..." or Orv.t("..."). The second
    // pattern catches the `text: "..."` entries of lists.
    const QRegularExpression used(QStringLiteral(R"re((?:data-text="|Orv\.t\(")([^"]+)")re"));
    const QRegularExpression listed(QStringLiteral(R"re(text: "([^"]+)")re"));
    // Reads every file in the :/web resource folder except the copied Chart.js. A file that fails
    // to open fails the test and is scanned as empty.
    for (const QString& name : QDir(QStringLiteral(":/web")).entryList(QDir::Files)) {
        if (name == QLatin1String("chart.min.js"))
            continue;
        QFile file(QStringLiteral(":/web/") + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression* pattern : {&used, &listed})
            for (const auto& match : pattern->globalMatch(text))
                texts.insert(match.captured(1));
    }
    // The live page's lists of words handed to Orv.t.
    for (const char* word : {"Calibro", "Grammi", "Quota %", "Sì", "No"})
        texts.insert(QString::fromUtf8(word));
    return texts;
}

TEST_F(WebPages, EveryTextOfThePagesIsASourceOfTheirContext) {
    std::set<QString> sources;
    for (const char* source : WebTexts::sources())
        sources.insert(QString::fromUtf8(source));
    const std::set<QString> used = textsOfThePages();
    // More than 10 texts shows that the patterns found something; with none, the loop below would
    // pass without checking anything.
    ASSERT_GT(used.size(), 10u);
    for (const QString& text : used)
        EXPECT_TRUE(sources.count(text)) << text.toStdString() << " is not in WebTexts::sources";
}

struct LanguageCase {
    const char* name;
    const char* wanted;
    const char* program; // langinterface
    const char* lang;
    const char* machineState; // the text of "Stato macchina"
};

TEST_F(WebPages, TextsComeInTheFirstLanguageThereIsAModuleFor) {
    // English and German as built, a Spanish module damaged, no French one.
    QTemporaryDir modules;
    // The folder ends up holding two working modules and, under a third language's name, 64 bytes
    // of 'x' that are no module at all.
    ASSERT_TRUE(modules.isValid());
    for (const char* name : {"kl2.ENG", "kl2.DEU"})
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ORV_MODULES_DIR)).filePath(name),
                                QDir(modules.path()).filePath(name)));
    QFile damaged(QDir(modules.path()).filePath(QStringLiteral("kl2.ESO")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    ASSERT_EQ(damaged.write(QByteArray(64, 'x')), 64);
    damaged.close();

    // Tracing "fr,de,en": there is no French module and a German one exists, so the answer is "de"
    // with its text. For "es,en" the damaged file is passed over for English. With nothing wanted
    // or nothing usable, the program's language is used, and Italian, whose texts are the sources
    // themselves, is the last resort.
    const LanguageCase cases[] = {
        {"asked for", "en", "it", "en", "Machine status"},
        {"first with a module", "fr,de,en", "it", "de", "Maschinenstatus"},
        {"damaged module skipped", "es,en", "it", "en", "Machine status"},
        {"none wanted: the program's", "", "uk", "en", "Machine status"},
        {"none there: the program's", "fr", "de", "de", "Maschinenstatus"},
        {"Italian needs no module", "it,en", "de", "it", "Stato macchina"},
        {"nothing anywhere: Italian", "xx", "fr", "it", "Stato macchina"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        WebConfig config = withModules(modules.path());
        config.language = QString::fromLatin1(c.program);
        const quint16 port = served->serve(config);
        ASSERT_NE(port, 0);
        const HttpReply reply = httpGet(port, QByteArray("/texts?lang=") + c.wanted);
        ASSERT_EQ(reply.status, 200);
        const QJsonObject answer = reply.json().object();
        EXPECT_EQ(answer["lang"].toString(), c.lang);
        const QJsonObject texts = answer["texts"].toObject();
        EXPECT_EQ(texts["Stato macchina"].toString(), QString::fromUtf8(c.machineState));
        // Every source gets an entry whatever the language, so a page never lacks a key.
        EXPECT_EQ(texts.size(), qsizetype(WebTexts::sources().size()));
    }
}

TEST_F(WebPages, EveryLanguageOfTheBuildTranslatesThePages) {
    const quint16 port = served->serve(withModules());
    ASSERT_NE(port, 0);
    for (const char* lang : {"es", "pt", "en", "fr", "de", "el"}) {
        SCOPED_TRACE(lang);
        const QJsonObject answer = httpGet(port, QByteArray("/texts?lang=") + lang).json().object();
        ASSERT_EQ(answer["lang"].toString(), lang);
        const QJsonObject texts = answer["texts"].toObject();
        // Counts the texts left equal to their source, that is, not translated.
        int same = 0;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            same += it.key() == it.value().toString();
        // "No" and names that read the same in both languages may stay.
        EXPECT_LE(same, 3);
    }
}

TEST_F(WebPages, ALivePageGetsTheLatestSnapshotAtOnceThenEveryNewOne) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    // early is connected before anything is published, so it must get the first snapshot when it
    // comes. late connects afterwards and must get the latest one at once.
    LiveClient early(port);
    ASSERT_TRUE(early.opened());

    const LiveSnapshot first = snapshotAt(1, 40);
    publish(served->board, first);
    ASSERT_TRUE(early.received(1));
    LiveClient late(port);
    ASSERT_TRUE(late.received(1));
    for (const LiveClient* client : {&early, &late}) {
        EXPECT_EQ(client->messages[0]["status"].toObject(), statusJson(first));
        EXPECT_EQ(client->messages[0]["totals"].toObject(), totalsJson(first));
    }

    const LiveSnapshot second = snapshotAt(2, 41);
    // Checks that the second snapshot is pushed rather than found by polling: both clients must
    // have it within a second.
    const auto published = std::chrono::steady_clock::now();
    publish(served->board, second);
    ASSERT_TRUE(early.received(2));
    ASSERT_TRUE(late.received(2));
    EXPECT_LT(std::chrono::steady_clock::now() - published, std::chrono::seconds(1));
    EXPECT_EQ(late.messages.back()["totals"].toObject()["tot7q3"].toInt(), 41);
    EXPECT_EQ(early.messages.back()["status"].toObject()["takenAt"].toString(),
              "2026-12-13T10:00:02");
    // Exactly two messages, because the snapshot published before late connected is not sent to
    // early again.
    EXPECT_EQ(early.messages.size(), 2) << "a snapshot is sent once";
}

TEST_F(WebPages, APlainRequestForTheLiveSocketIsToldToUpgrade) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    const HttpReply reply = httpGet(port, LiveFeed::kPath);
    // 426 Upgrade Required, naming the protocol to switch to.
    EXPECT_EQ(reply.status, 426);
    EXPECT_TRUE(reply.headers.toLower().contains("\nupgrade: websocket"));
}

struct AdmissionCase {
    const char* name;
    QByteArray authorization;
    bool admitted;
};

TEST_F(WebPages, BeyondLoopbackTheLiveSocketNeedsTheToken) {
    WebConfig open = ServedArchive::loopback();
    // On all interfaces with a token hash set, the feed checks admission like the other routes.
    open.bindAddress = QStringLiteral("0.0.0.0");
    open.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 port = served->serve(open);
    ASSERT_NE(port, 0);
    publish(served->board, snapshotAt(1, 5));
    const AdmissionCase cases[] = {
        {"no token", {}, false},
        {"wrong token", "Bearer segreto", false},
        {"right token", "Bearer segreto-ufficio", true},
    };
    for (const AdmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        LiveClient client(port, c.authorization);
        if (c.admitted) {
            EXPECT_TRUE(client.received(1));
            EXPECT_FALSE(client.closed);
        } else {
            // A refused socket is closed by the server with the policy code and receives no
            // snapshot first.
            ASSERT_TRUE(client.closedByServer());
            EXPECT_EQ(client.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
            EXPECT_TRUE(client.messages.isEmpty());
        }
    }
}

TEST_F(WebPages, LiveSocketsCountAgainstTheCapAndOutliveTheIdleTime) {
    WebLimits limits;
    // Two places and a 300 ms idle time, short enough to pass within the test.
    limits.maxClients = 2;
    limits.idleTimeout = std::chrono::milliseconds(300);
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    publish(served->board, snapshotAt(1, 5));
    LiveClient first(port);
    auto second = std::make_unique<LiveClient>(port);
    ASSERT_TRUE(first.received(1));
    ASSERT_TRUE(second->received(1));

    // Live sockets take places like any connection, so a third client is refused with 503.
    EXPECT_EQ(httpGet(port, "/api/v1/status").status, 503) << "both places are taken";
    // A plain connection made now is closed after the idle time; the live ones stay.
    second.reset();
    // Dropping second frees its place for silent. silent sends nothing, so it is closed after the
    // idle time, while first, idle just as long, must stay open and get the next snapshot.
    HttpConnection silent(port);
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(silent.closedByServer());
    EXPECT_FALSE(first.closed);
    publish(served->board, snapshotAt(2, 6));
    EXPECT_TRUE(first.received(2)) << "still served after the idle time";

    // The place of the live socket that went is free again.
    EXPECT_EQ(statusOnceAPlaceIsFree(port), 200);
}

// The web thread's voluntary context switches: it wakes only for what it is sent.
std::optional<long> webThreadWakeUps() {
    // On Linux each thread of this process has a folder under /proc/self/task. The server's thread
    // is found by the name "web" in its comm file.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "web")
            continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return std::nullopt;
        // voluntary_ctxt_switches counts the times the thread gave up the processor to wait.
        // nullopt comes back when no thread is named "web" or its status cannot be read.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return std::nullopt;
}

TEST_F(WebPages, WithNoLivePageOpenTheWebThreadSleepsWhateverIsPublished) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    {
        LiveClient client(port);
        publish(served->board, snapshotAt(1, 5));
        ASSERT_TRUE(client.received(1));
        client.socket.close();
        ASSERT_TRUE(client.closedByServer());
    }
    // Let the server see the close through.
    ASSERT_EQ(httpGet(port, "/api/v1/status").status, 200);
    const std::optional<long> before = webThreadWakeUps();
    ASSERT_TRUE(before);
    // Ten snapshots 100 ms apart, for seconds 2 to 11. With no live page the web thread may wake
    // at most once in that second, so publishing alone must not keep waking it.
    for (int second = 2; second < 12; ++second) {
        publish(served->board, snapshotAt(second, second));
        QThread::msleep(100);
    }
    const std::optional<long> after = webThreadWakeUps();
    ASSERT_TRUE(after);
    EXPECT_LE(*after - *before, 1) << "the web thread woke while no page was open";
}

TEST_F(WebPages, AClientGoneMidSendCostsTheServerNothing) {
    WebLimits limits;
    // With only one place, each round's client must wait for the server to let the last one go.
    limits.maxClients = 1;
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    publish(served->board, snapshotAt(0, 0));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        // With one place only, the next client gets in once the server let the last one go (and
        // the connection of the round before's check).
        std::unique_ptr<LiveClient> client;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Connects again until a client gets the first snapshot or 5 s pass. A refused client
        // closes, which ends received() early.
        do
            client = std::make_unique<LiveClient>(port);
        while (!client->received(1) && std::chrono::steady_clock::now() < deadline);
        ASSERT_FALSE(client->messages.isEmpty());
        // Gone without a goodbye, while the server still has snapshots to send it.
        client->socket.abort();
        // The client was aborted without a WebSocket close, so these 19 snapshots are published to
        // a client that is gone. After five rounds the single place must still come free.
        for (int second = 1; second < 20; ++second)
            publish(served->board, snapshotAt(second, round * 100 + second));
    }
    EXPECT_EQ(statusOnceAPlaceIsFree(port), 200);
}

// A live page's peer gone without a word (a phone walked out of the Wi-Fi's range): its socket
// still stands here, but it answers no ping.
TEST_F(WebPages, ALivePeerThatAnswersNoPingIsDroppedAndItsPlaceFreed) {
    WebLimits limits;
    limits.maxClients = 2;
    // Pings every 200 ms, and a peer that does not answer is dropped.
    limits.livePing = std::chrono::milliseconds(200);
    const quint16 port = served->serve(ServedArchive::loopback(), limits);
    ASSERT_NE(port, 0);
    publish(served->board, snapshotAt(1, 5));
    LiveClient answering(port); // a browser answers pings by itself, as QWebSocket does
    ASSERT_TRUE(answering.received(1));

    // A bare TCP socket does the WebSocket handshake by hand and then never reads or answers. It
    // stays connected on its own side but sends no pong.
    QTcpSocket vanished;
    vanished.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(vanished.waitForConnected(kWait));
    vanished.write("GET /api/v1/live HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                   "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
    // 12 bytes is the length of "HTTP/1.1 101", the switching-protocols status the upgrade must
    // get.
    ASSERT_TRUE(QTest::qWaitFor([&] { return vanished.bytesAvailable() > 12; }, kWait));
    ASSERT_TRUE(vanished.peek(12).startsWith("HTTP/1.1 101")) << vanished.peek(100).data();
    EXPECT_EQ(httpGet(port, "/api/v1/status").status, 503) << "both places are taken";

    // The server closes the silent peer, which shows here as the socket becoming unconnected.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return vanished.state() == QAbstractSocket::UnconnectedState; }, kWait));
    EXPECT_FALSE(answering.closed) << "a page that answers is kept";
    publish(served->board, snapshotAt(2, 6));
    EXPECT_TRUE(answering.received(2));
    EXPECT_EQ(statusOnceAPlaceIsFree(port), 200);
}

TEST_F(WebPages, ALivePageSendingMoreThanTheFeedTakesIsClosed) {
    const quint16 port = served->serve();
    ASSERT_NE(port, 0);
    publish(served->board, snapshotAt(1, 5));
    LiveClient client(port);
    ASSERT_TRUE(client.received(1));
    // 256 KiB of binary data is more than the feed takes from a page, so the server closes with
    // the too-much-data code.
    client.socket.sendBinaryMessage(QByteArray(256 * 1024, 'x'));
    ASSERT_TRUE(client.closedByServer());
    EXPECT_EQ(client.socket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);
}

TEST_F(WebPages, LoggingOutClosesTheLivePagesOfThatSessionAlone) {
    WebConfig open = ServedArchive::loopback();
    open.bindAddress = QStringLiteral("0.0.0.0");
    open.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 port = served->serve(open);
    ASSERT_NE(port, 0);
    // Logs in through the form and returns "orv_session=value", name included, ready for a Cookie
    // header.
    const auto logIn = [port] {
        const QByteArray form = "token=segreto-ufficio";
        const HttpReply reply =
            HttpConnection(port).exchange("POST /login HTTP/1.1\r\nHost: x\r\nContent-Type: "
                                          "application/x-www-form-urlencoded\r\nContent-Length: " +
                                          QByteArray::number(form.size()) + "\r\n\r\n" + form);
        const QRegularExpression cookie(QStringLiteral("Set-Cookie: (orv_session=[^;]*);"));
        return cookie.match(QString::fromLatin1(reply.headers)).captured(1).toLatin1();
    };
    const QByteArray leaving = logIn();
    const QByteArray staying = logIn();
    ASSERT_FALSE(leaving.isEmpty());
    publish(served->board, snapshotAt(1, 5));
    const QString path = QString::fromLatin1(LiveFeed::kPath);
    // Two pages on two sessions, and a third admitted by bearer token; logging out must close only
    // the first.
    LiveClient ofLeaving(port, {}, path, leaving);
    LiveClient ofStaying(port, {}, path, staying);
    LiveClient byToken(port, "Bearer segreto-ufficio");
    for (LiveClient* client : {&ofLeaving, &ofStaying, &byToken})
        ASSERT_TRUE(client->received(1));

    EXPECT_EQ(HttpConnection(port).get("/logout", "Cookie: " + leaving + "\r\n").status, 303);
    ASSERT_TRUE(ofLeaving.closedByServer());
    EXPECT_EQ(ofLeaving.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    publish(served->board, snapshotAt(2, 6));
    EXPECT_TRUE(ofStaying.received(2));
    EXPECT_TRUE(byToken.received(2));
    EXPECT_FALSE(ofStaying.closed || byToken.closed);
}

// The feed alone on the test's thread, its sessions' clock held by the test.
TEST(LiveFeedSessions, AnExpiredSessionsPageIsClosedAtTheNextPing) {
    std::chrono::steady_clock::time_point now{};
    const WebLimits limits;
    // The same kind of access check the server uses, bound to all IPv4 addresses so that a token
    // or session is needed, with its clock held here.
    WebAccessCheck access(QHostAddress(QHostAddress::AnyIPv4),
                          hashWebToken(QStringLiteral("segreto-ufficio")), limits,
                          [&now] { return now; });
    QHttpServer http;
    // As the server's pages do: the route takes the upgrade and writes nothing.
    http.route(QString::fromLatin1(LiveFeed::kPath),
               [](const QHttpServerRequest&, QHttpServerResponder&&) {});
    LiveSnapshotBoard board;
    // The feed is registered on the bare server and fed by board, with a 50 ms ping interval. As
    // this test expects, a page's session is checked again at each ping.
    LiveFeed feed(http, board, access, std::chrono::milliseconds(50));
    const quint16 port = http.listen(QHostAddress::LocalHost);
    ASSERT_NE(port, 0);
    // The session comes straight from the access check, without going through the form.
    const QByteArray session = access.logIn(QHostAddress::LocalHost, "segreto-ufficio").session;
    ASSERT_FALSE(session.isEmpty());
    publish(board, snapshotAt(1, 5));
    LiveClient client(port, {}, QString::fromLatin1(LiveFeed::kPath), "orv_session=" + session);
    LiveClient byToken(port, "Bearer segreto-ufficio");
    ASSERT_TRUE(client.received(1));
    ASSERT_TRUE(byToken.received(1));

    // now is exactly one session lifetime on, so the session has expired, as in Sessions above.
    // The page on it is closed at the next ping, while the token page keeps receiving.
    now += limits.sessionLifetime;
    ASSERT_TRUE(client.closedByServer());
    EXPECT_EQ(client.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    publish(board, snapshotAt(2, 6));
    EXPECT_TRUE(byToken.received(2));
    EXPECT_FALSE(byToken.closed);
}

} // namespace
