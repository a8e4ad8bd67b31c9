/*
 * Tests Orvb's print server inside the test process. TPrintMain listens on a loopback port,
 * TPrint_boll prints notes that an ArchiveReader reads on its own thread, and a RecordingPrinter
 * keeps each job. Clients send raw requests made of a letter and a note number. The tests check
 * what is printed, what the window lists as errors (newest first), and the answer line each client
 * gets: "OK n" or "ERR n text", or "ERR ?" when no number could be read. Other tests cover one
 * print per timer interval, the limit on held connections, idle closing, failed accepts and the
 * loopback-only binding. LockedArchive repeats the lock cases for SQLite and PostgreSQL.
 */
#include "ArchiveReader.h"
#include "PrintedPages.h"
#include "QtPrinting.h"
#include "ReportArchive.h"
#include "printboll.h"
#include "prnMain.h"

#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Orvb in this process, put together as its main does: its window and server on a port of the
// loopback the system chose, the archive read on a thread of its own, a printer that records.
class PrintServerOn {
public:
    // The reader opens its own read-only connection through this lambda. alias is captured by
    // value, so it stays valid after the caller's copy is gone.
    explicit PrintServerOn(const DatabaseAlias& alias)
        : reader_([alias](TDataModule1& data) {
            return data.open(alias, TDataModule1::Access::ReadOnly);
        }) {
        // Notes are read through reader_ on its thread, not through unused_.
        printing.setNoteReader([this](int num) { return reader_.read(num); });
        // While the reader is blocked on the archive, its waiting signal adds a line to the
        // window's error list.
        QObject::connect(&reader_, &ArchiveReader::waiting, &window, &TPrintMain::showError);
        // Port 0 lets the system choose a free port. The tests read it back from ServerSocket1().
        EXPECT_TRUE(window.listen(0));
    }

    // A client connects; it stays connected.
    QTcpSocket& connectClient() {
        // Each socket sits in a unique_ptr, so the returned reference stays valid while the vector
        // grows.
        QTcpSocket& client = *clients.emplace_back(std::make_unique<QTcpSocket>());
        client.connectToHost(QHostAddress::LocalHost, window.ServerSocket1().serverPort());
        EXPECT_TRUE(client.waitForConnected(3000));
        return client;
    }

    // A client connects and sends the bytes in one write.
    QTcpSocket& send(const QByteArray& bytes) {
        QTcpSocket& client = connectClient();
        client.write(bytes);
        EXPECT_TRUE(client.waitForBytesWritten(3000));
        return client;
    }

    // The answer line the client gets, or nothing within the time.
    static QByteArray answerOf(QTcpSocket& client, int ms = 5000) {
        // qWaitFor keeps the event loop running, so the server in this same thread can read the
        // request and answer. On timeout an empty array is returned.
        if (!QTest::qWaitFor([&client] { return client.canReadLine(); }, ms))
            return {};
        return client.readLine();
    }

    QStringList printedNames() const {
        QStringList names;
        for (const auto& job : printer.printed)
            names << job.document.name;
        return names;
    }

    // This is a substring match over every line the window currently lists.
    bool listed(const QString& part) const {
        for (const QString& line : window.shownErrors())
            if (line.contains(part))
                return true;
        return false;
    }

    RecordingPrinter printer;

private:
    ArchiveReader reader_;
    TDataModule1 unused_;

public:
    // Both callbacks reach window through this. window is built only after printing, so neither
    // callback may run while printing is being constructed.
    TPrint_boll printing{unused_,
                         printer,
                         {[this](const QString& text) { window.showError(text); },
                          [this](const QString& text) { window.showError(text); }}};
    TPrintMain window{printing};
    // Declared last, the clients are destroyed first, before the window and its server.
    std::vector<std::unique_ptr<QTcpSocket>> clients;
};

class PrintServer : public ::testing::Test {
protected:
    void SetUp() override {
        // Program 05 and notes 3, 4 and 15 serve the plain cases. Note 16 stores 800, which
        // NoteWithALotTotalPrintsTheLotTotalReport expects to see as "Totale Partita 800.00".
        archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
        for (int num : {3, 4, 15})
            archive.store(ReportArchive::note(num));
        archive.store(ReportArchive::note(16, 800));
        orvb = std::make_unique<PrintServerOn>(archive.db.alias());
    }

    QTcpSocket& send(const QByteArray& bytes) { return orvb->send(bytes); }
    // Lets the server read, and its print timer fire.
    void serve() { QTest::qWait(400); }
    QStringList printedNames() const { return orvb->printedNames(); }

    ReportArchive archive;
    std::unique_ptr<PrintServerOn> orvb;
};

TEST_F(PrintServer, AnyModeLetterPrintsTheNoteOnceWithoutPreview) {
    // Any letter before the number is taken as a request. P and X both give one copy and no
    // preview.
    for (const char* request : {"P15", "X15"}) {
        SCOPED_TRACE(request);
        orvb->printer.printed.clear();
        send(request);
        serve();
        EXPECT_EQ(printedNames(), QStringList{"Bolla 15"});
        EXPECT_TRUE(orvb->printer.previewed.empty());
        EXPECT_EQ(orvb->printer.printed.front().copies, 1);
    }
    EXPECT_EQ(orvb->window.shownErrors(), QStringList());
}

TEST_F(PrintServer, MalformedRequestsPrintNothingShowTheirErrorAndTheServerGoesOn) {
    // The CR LF is not stripped, so "15\r\n" fails to parse as a number. "P" leaves an empty
    // number.
    send("P15\r\n");
    send("P");
    serve();
    EXPECT_TRUE(orvb->printer.printed.empty());
    const QStringList errors = orvb->window.shownErrors();
    ASSERT_EQ(errors.size(), 2);
    // The list is newest first, so the error of "P", sent second, is errors[0].
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("'' is not a valid integer value")));
    EXPECT_TRUE(errors[1].endsWith(QStringLiteral("'15\\r\\n' is not a valid integer value")));
    // After the two failures, the same server still prints a valid request.
    send("P15");
    serve();
    EXPECT_EQ(printedNames(), QStringList{"Bolla 15"});
}

// Both requests arrive within one timer interval, so only the later one is printed.
TEST_F(PrintServer, TwoRequestsWithinTheTimerPrintOnlyTheLater) {
    send("P3");
    send("P4");
    serve();
    EXPECT_EQ(printedNames(), QStringList{"Bolla 4"});
}

TEST_F(PrintServer, NoteWithALotTotalPrintsTheLotTotalReport) {
    send("P16");
    serve();
    ASSERT_EQ(orvb->printer.printed.size(), 1u);
    EXPECT_TRUE(onOneLine(orvb->printer.printed.front().text(), {"Totale Partita", "800.00"}));
}

TEST_F(PrintServer, MissingNoteIsShownInTheListNotInABox) {
    send("P99");
    serve();
    EXPECT_TRUE(orvb->printer.printed.empty());
    ASSERT_EQ(orvb->window.shownErrors().size(), 1);
    EXPECT_TRUE(
        orvb->window.shownErrors().front().endsWith(QStringLiteral("errore bolla in stampa")));
}

TEST_F(PrintServer, ErrorListKeepsOnlyTheLatest) {
    // The list is overfilled by ten lines. It must stay at kShownErrors, with the newest error at
    // the front.
    for (int i = 0; i < TPrintMain::kShownErrors + 10; ++i)
        orvb->window.showError(QString::number(i));
    send("Pa");
    serve();
    const QStringList errors = orvb->window.shownErrors();
    EXPECT_EQ(errors.size(), TPrintMain::kShownErrors);
    EXPECT_TRUE(errors.front().endsWith(QStringLiteral("'a' is not a valid integer value")));
}

TEST_F(PrintServer, ListensOnTheLoopbackOnly) {
    const QTcpServer& server = orvb->window.ServerSocket1();
    EXPECT_EQ(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
    // The kernel's table of sockets: LISTEN (0A) on 127.0.0.1 at the port, and on nothing else.
    const QString port =
        QStringLiteral("%1").arg(server.serverPort(), 4, 16, QLatin1Char('0')).toUpper();
    QStringList listening;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(table));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << table;
        // The header line splits into the column names, which never end in ":port", so it is never
        // counted.
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 3 && fields[1].endsWith(':' + port.toLatin1()) && fields[3] == "0A")
                listening << QString::fromLatin1(fields[1]);
        }
    }
    // Both tcp and tcp6 are read. An IPv6 or wildcard listener on the port would add a second
    // entry and fail this check.
    EXPECT_EQ(listening, QStringList{QStringLiteral("0100007F:") + port});
}

TEST_F(PrintServer, PortInUseIsShown) {
    // The second window shares printing but has its own server. Listening on the taken port must
    // fail and list one error that carries the port number.
    TPrintMain second(orvb->printing);
    EXPECT_FALSE(second.listen(orvb->window.ServerSocket1().serverPort()));
    ASSERT_EQ(second.shownErrors().size(), 1);
    EXPECT_TRUE(second.shownErrors().front().contains(
        QString::number(orvb->window.ServerSocket1().serverPort())));
}

// One request and the line it is answered with once the server is done with it.
struct AnswerCase {
    const char* name;
    QByteArray request;
    // The failure text the RecordingPrinter returns. In these cases, an empty text means the print
    // succeeds.
    QString printerFailure;
    // The full line the client expects, including the CR LF.
    QByteArray answer;
    // The document names printed by the time the answer arrives. PrinterRefuses still lists Bolla
    // 15, because the printer gets the job and only then refuses it.
    QStringList printed;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintServerAnswers : public PrintServer, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PrintServerAnswers, EachRequestIsAnsweredOnceItIsPrintedOrNot) {
    const AnswerCase& c = GetParam();
    orvb->printer.failure = c.printerFailure;
    QTcpSocket& client = send(c.request);
    // The answer is awaited first and the printed names are read afterwards. A name missing at
    // that point means the server answered before it printed.
    EXPECT_EQ(PrintServerOn::answerOf(client), c.answer);
    EXPECT_EQ(printedNames(), c.printed) << "answered before the print";
}

INSTANTIATE_TEST_SUITE_P(
    Requests, PrintServerAnswers,
    ::testing::Values(
        AnswerCase{"Printed", "P15", {}, "OK 15\r\n", {"Bolla 15"}},
        AnswerCase{"MissingNote", "P99", {}, "ERR 99 errore bolla in stampa\r\n", {}},
        AnswerCase{"PrinterRefuses",
                   "P15",
                   "nessuna stampante installata",
                   "ERR 15 nessuna stampante installata\r\n",
                   {"Bolla 15"}},
        AnswerCase{
            "Malformed", "P15\r\n", {}, "ERR ? '15\\r\\n' is not a valid integer value\r\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintServer, EarlierOfTwoRequestsWithinTheTimerIsToldItWasNotPrinted) {
    QTcpSocket& earlier = send("P3");
    QTcpSocket& later = send("P4");
    QTcpSocket& same = send("P4");
    // P3 is superseded within the interval and told which note replaced it. The two identical P4
    // requests share the single print, and each gets OK 4.
    EXPECT_EQ(PrintServerOn::answerOf(earlier),
              "ERR 3 non stampata: sostituita dalla richiesta della bolla 4\r\n");
    EXPECT_EQ(PrintServerOn::answerOf(later), "OK 4\r\n");
    EXPECT_EQ(PrintServerOn::answerOf(same), "OK 4\r\n");
    EXPECT_EQ(printedNames(), QStringList{"Bolla 4"});
}

TEST_F(PrintServer, ClientThatLeftBeforeItsAnswerIsNamedAsAPossibleDoublePrint) {
    QTcpSocket& client = send("P15");
    // The client drops before its answer is written. The server must still print and list the note
    // as printed for a client that has left.
    client.abort();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return orvb->listed(QStringLiteral("Bolla 15 stampata")); }, 5000));
    EXPECT_EQ(printedNames(), QStringList{"Bolla 15"});
}

TEST_F(PrintServer, HundredIdleConnectionsNeitherKeepARequestOutNorPileUp) {
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 100; ++i) {
        auto& client = idle.emplace_back(std::make_unique<QTcpSocket>());
        client->connectToHost(QHostAddress::LocalHost, orvb->window.ServerSocket1().serverPort());
        // The server accepts meanwhile, as it would while another program floods it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&client] { return client->state() == QAbstractSocket::ConnectedState; }, 3000));
    }
    // Counts the idle clients whose connection the server has closed.
    const auto closed = [&idle] {
        return std::count_if(idle.begin(), idle.end(), [](const auto& c) {
            return c->state() == QAbstractSocket::UnconnectedState;
        });
    };
    // The server lets the oldest idle ones go as new ones come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed() >= 100 - TPrintMain::kMaxClients; }, 10000));
    EXPECT_EQ(PrintServerOn::answerOf(send("P15")), "OK 15\r\n");
    EXPECT_LE(orvb->window.heldConnections(), TPrintMain::kMaxClients);
}

TEST_F(PrintServer, IdleConnectionIsClosedAndOneWaitingForItsPrintIsNot) {
    // An 80 ms idle limit, so a connection that never sends is closed quickly.
    orvb->window.idleMs = 80;
    QTcpSocket& idle = orvb->connectClient();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return idle.state() == QAbstractSocket::UnconnectedState; }, 5000));
    // Once the idle client is closed, the server holds no connection.
    EXPECT_EQ(orvb->window.heldConnections(), 0);
    // A request waits longer than that for its print (Timer1 alone is 100 ms).
    EXPECT_EQ(PrintServerOn::answerOf(send("P15")), "OK 15\r\n");
}

// A client of the loopback outside Qt, for when the process may open no more descriptors.
int connectTo(quint16 port) {
    // SOCK_CLOEXEC opens the socket without a separate fcntl call, which could fail while
    // descriptors are scarce. If socket fails, fd is −1 and is returned as it is.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST_F(PrintServer, FailedAcceptIsListedAndTheServerGoesOn) {
    // A short pause after a failed accept, so the server tries again soon once the limit is
    // lifted.
    orvb->window.acceptPauseMs = 50;
    // A connection waits in the kernel's queue while the process may open no more descriptors:
    // the lowest free one is the limit.
    const int waiting = connectTo(orvb->window.ServerSocket1().serverPort());
    ASSERT_GE(waiting, 0);
    // The lowest free descriptor is found by opening and closing /dev/null. With every number
    // below it in use, a soft limit equal to it (for example 12, which allows 0–11) leaves the
    // process none to open, so the accept fails.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit none = saved;
    none.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
    // The result is kept, and the limit is restored before any EXPECT, so the rest of the run can
    // open files again.
    const bool listed = QTest::qWaitFor(
        [this] { return orvb->listed(QStringLiteral("Connessione non accettata")); }, 5000);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_TRUE(listed);
    // After the failed accept, the server still serves a new client.
    EXPECT_EQ(PrintServerOn::answerOf(send("P15")), "OK 15\r\n");
    ::close(waiting);
}

// The archive locked by another program: the request waits for it off the window's thread.
class LockedArchive : public ::testing::TestWithParam<DatabaseEngine> {
protected:
    void SetUp() override {
        // An engine that cannot be reached here skips the test, with the reason given.
        db = std::make_unique<TestDatabase>(GetParam());
        if (!db->unavailable().isEmpty())
            GTEST_SKIP() << db->unavailable().toStdString();
        {
            // The writer lives in its own scope, so its connection is closed before the reader
            // opens and before hold takes an exclusive SQLite lock.
            TDataModule1 writer;
            ASSERT_TRUE(writer.open(db->alias())) << writer.lastError().toStdString();
            storeTestProgram(writer, QStringLiteral("05"), QStringLiteral("Mele golden"));
            for (int num : {3, 15})
                ASSERT_TRUE(writer.storeNote(testNote(num)));
        }
        orvb = std::make_unique<PrintServerOn>(db->alias());
    }

    void TearDown() override {
        // The lock is released before the server is destroyed, so a read still waiting on it can
        // finish first.
        release();
        orvb.reset();
    }

    // An SQLite archive held in exclusive mode (it must be the only connection when it takes
    // the lock), a PostgreSQL table locked against every reader.
    void hold() {
        const DatabaseAlias& alias = db->alias();
        const bool sqlite = alias.engine == DatabaseEngine::Sqlite;
        QSqlDatabase holder = QSqlDatabase::addDatabase(
            sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), kHolder);
        holder.setDatabaseName(sqlite ? alias.sqliteFile : alias.database);
        holder.setHostName(alias.host);
        holder.setUserName(alias.user);
        ASSERT_TRUE(holder.open()) << holder.lastError().text().toStdString();
        QSqlQuery q(holder);
        const QStringList statements =
            sqlite ? QStringList{"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE"}
                   : QStringList{"BEGIN", "LOCK TABLE bolle IN ACCESS EXCLUSIVE MODE"};
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        // Set only after every statement has succeeded, so release rolls back only a lock that was
        // actually taken.
        held_ = true;
    }

    void release() {
        // std::exchange clears the flag, so a release in the test body makes the one in TearDown
        // do nothing.
        if (!std::exchange(held_, false))
            return;
        {
            // The handle lives in an inner scope, so no QSqlDatabase copy is left when
            // removeDatabase runs.
            QSqlDatabase holder = QSqlDatabase::database(kHolder);
            QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
            holder.close();
        }
        QSqlDatabase::removeDatabase(kHolder);
    }

    static inline const QString kHolder = QStringLiteral("orv-test-lock-holder");
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<PrintServerOn> orvb;
    bool held_ = false;
};

TEST_P(LockedArchive, RequestWaitsForTheLockWhileTheServerGoesOnThenPrints) {
    hold();
    orvb->window.idleMs = 50; // a client waiting for its print is not idle
    QTcpSocket& waiting = orvb->send("P15");
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return orvb->listed(QStringLiteral("Archivio bloccato")); }, 30000))
        << orvb->window.shownErrors().join(u'|').toStdString();
    // The window still serves while the lock holds.
    EXPECT_EQ(PrintServerOn::answerOf(orvb->send("Px"), 2000),
              "ERR ? 'x' is not a valid integer value\r\n");
    EXPECT_TRUE(orvb->printer.printed.empty());
    // The locked request is still unanswered.
    EXPECT_FALSE(waiting.canReadLine());

    release();
    EXPECT_EQ(PrintServerOn::answerOf(waiting, 30000), "OK 15\r\n");
    EXPECT_EQ(orvb->printedNames(), QStringList{"Bolla 15"});
}

TEST_P(LockedArchive, ConnectionsBeyondTheHeldOnesWaitInTheQueueAndLoseNoRequest) {
    hold();
    std::vector<QTcpSocket*> waiting;
    // Every held connection now waits for its print.
    for (int i = 0; i < TPrintMain::kMaxClients; ++i)
        waiting.push_back(&orvb->send("P15"));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return orvb->listed(QStringLiteral("Archivio bloccato")); }, 30000));
    // Every connection held waits for its print: the next one stays queued, its request and its
    // close with it.
    QTcpSocket& queued = orvb->send("P3");
    // The queued client's close also stays in the kernel's queue behind its request.
    queued.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return orvb->window.ServerSocket1().hasPendingConnections(); }, 5000));
    // The server holds exactly kMaxClients connections and has not accepted the queued one.
    EXPECT_EQ(orvb->window.heldConnections(), TPrintMain::kMaxClients);

    release();
    for (QTcpSocket* client : waiting)
        EXPECT_EQ(PrintServerOn::answerOf(*client, 30000), "OK 15\r\n")
            << orvb->window.shownErrors().join(u'|').toStdString();
    // After release, the queued P3 is accepted and printed too. All the P15 requests together give
    // one print of Bolla 15, followed by Bolla 3.
    ASSERT_TRUE(QTest::qWaitFor([this] { return orvb->printedNames().size() == 2; }, 10000))
        << orvb->printedNames().join(u'|').toStdString();
    EXPECT_EQ(orvb->printedNames(), QStringList({"Bolla 15", "Bolla 3"}));
}

// Each test runs on both engines, and engineName names each instance.
INSTANTIATE_TEST_SUITE_P(Engines, LockedArchive,
                         ::testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
