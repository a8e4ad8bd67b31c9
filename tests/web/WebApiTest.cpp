#include "NoteRows.h"
#include "WebServerFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

LiveSnapshot snapshotOf(int seed) {
    LiveSnapshot s;
    s.takenAt = QDateTime(QDate(2026, 12, 13), QTime(10, 20, seed));
    s.machineState = QStringLiteral("4 - Lavoro");
    s.programCode = QStringLiteral("05");
    s.programDescription = QStringLiteral("Mele Golden");
    s.cupsPerSecond = 12.5;
    s.feedBlocked = seed % 2 == 1;
    s.qualityAlarm = seed % 2 == 0;
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c) {
            s.totals.tot[q][c] = seed * 100 + 15 * q + c;
            s.calibreNames[q][c] = QStringLiteral("%1-%2").arg(q + 1).arg(c + 1);
        }
    s.totals.totq5 = 777;
    s.fields = computeSnapshotFields(s.totals);
    return s;
}

void publish(LiveSnapshotBoard& board, const LiveSnapshot& snapshot) {
    board.publish(std::make_shared<const LiveSnapshot>(snapshot));
}

QList<int> numsOf(const QJsonArray& lines) {
    QList<int> nums;
    for (const QJsonValue& line : lines)
        nums << line[QStringLiteral("num")].toInt();
    return nums;
}

class WebApi : public testing::TestWithParam<DatabaseEngine> {
protected:
    void SetUp() override {
        served = std::make_unique<ServedArchive>(GetParam());
        if (!served->unavailable().isEmpty())
            GTEST_SKIP() << served->unavailable().toStdString();
        ASSERT_TRUE(served->fill()) << served->writer().lastError().toStdString();
        port = served->serve();
        ASSERT_NE(port, 0);
    }

    std::unique_ptr<ServedArchive> served;
    quint16 port = 0;
};

TEST_P(WebApi, StatusAndTotalsAreTheSnapshotLastPublished) {
    EXPECT_EQ(httpGet(port, "/api/v1/status").status, 503);
    EXPECT_EQ(httpGet(port, "/api/v1/totals").status, 503);

    for (int seed : {1, 2}) {
        const LiveSnapshot s = snapshotOf(seed);
        publish(served->board, s);
        const HttpReply status = httpGet(port, "/api/v1/status");
        ASSERT_EQ(status.status, 200);
        EXPECT_TRUE(status.headers.contains("application/json"));
        const QJsonObject st = status.json().object();
        EXPECT_EQ(st["machineState"].toString(), s.machineState);
        EXPECT_EQ(st["program"].toString(), "05");
        EXPECT_EQ(st["programDescription"].toString(), "Mele Golden");
        EXPECT_DOUBLE_EQ(st["cupsPerSecond"].toDouble(), 12.5);
        EXPECT_EQ(st["feedBlocked"].toBool(), s.feedBlocked);
        EXPECT_EQ(st["qualityAlarm"].toBool(), s.qualityAlarm);
        EXPECT_EQ(st["takenAt"].toString(), s.takenAt.toString("yyyy-MM-ddTHH:mm:ss"));

        const HttpReply totals = httpGet(port, "/api/v1/totals");
        ASSERT_EQ(totals.status, 200);
        const QJsonObject t = totals.json().object();
        for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(t[QStringLiteral("totq%1").arg(q)].toInteger(), s.fields.totq[q - 1]);
            EXPECT_DOUBLE_EQ(t[QStringLiteral("percq%1").arg(q)].toDouble(), s.fields.percq[q - 1]);
            for (int c = 1; c <= 15; ++c) {
                EXPECT_EQ(t[QStringLiteral("tot%1q%2").arg(c).arg(q)].toInt(),
                          s.totals.tot[q - 1][c - 1]);
                EXPECT_DOUBLE_EQ(t[QStringLiteral("perc%1q%2").arg(c).arg(q)].toDouble(),
                                 s.fields.perc[q - 1][c - 1]);
                EXPECT_EQ(t[QStringLiteral("nomecal%1q%2").arg(c).arg(q)].toString(),
                          s.calibreNames[q - 1][c - 1]);
            }
        }
        EXPECT_EQ(t["totq5"].toInt(), 777);
        EXPECT_DOUBLE_EQ(t["percq5"].toDouble(), s.fields.percq[4]);
        EXPECT_EQ(t["totgen"].toInteger(), s.fields.totgen);
    }
}

struct NoteQuery {
    const char* name;
    const char* query;
    QList<int> nums;
};

TEST_P(WebApi, NotesAreListedByDayBothIncludedAndByProducer) {
    const NoteQuery cases[] = {
        {"everything", "", {1, 2, 3, 4}},
        {"one day", "?from=2026-12-11&to=2026-12-11", {2, 3}},
        {"from only", "?from=2026-12-11", {2, 3, 4}},
        {"to only", "?to=2026-12-10", {1}},
        {"producer", "?producer=7", {1, 2, 3}},
        {"producer zero-filled", "?producer=012", {4}},
        {"producer and days", "?from=2026-12-11&to=2026-12-12&producer=7", {2, 3}},
        {"nothing that day", "?from=2027-01-01", {}},
        {"unknown producer", "?producer=99", {}},
    };
    for (const NoteQuery& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = httpGet(port, QByteArray("/api/v1/notes") + c.query);
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(numsOf(reply.json().array()), c.nums);
    }
    const QJsonObject first =
        httpGet(port, "/api/v1/notes?to=2026-12-10").json().array()[0].toObject();
    const StoredNote n = archivedNote(1);
    EXPECT_EQ(first["data"].toString(), "2026-12-10T09:15:30");
    EXPECT_EQ(first["bolla"].toString(), n.bolla);
    EXPECT_EQ(first["produttore"].toString(), "7");
    EXPECT_EQ(first["programma"].toString(), "05");
    EXPECT_EQ(first["codicebarre"].toString(), n.codicebarre);
    EXPECT_EQ(first["totpartita"].toInt(), n.totals.totpartita);
    EXPECT_EQ(first["totale_gen"].toInteger(), computeNoteFields(n.totals).totaleGen);
}

TEST_P(WebApi, ANoteIsWhatTheArchiveHoldsWithItsCalculatedFields) {
    for (int num : {1, 4}) {
        SCOPED_TRACE(num);
        const std::optional<NoteView> stored = served->writer().findNote(num);
        ASSERT_TRUE(stored);
        Row expected = rowFromNote(stored->note);
        addNoteFieldsByName(stored->fields, expected);

        const HttpReply reply = httpGet(port, "/api/v1/notes/" + QByteArray::number(num));
        ASSERT_EQ(reply.status, 200);
        const QJsonObject json = reply.json().object();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            ASSERT_TRUE(json.contains(it.key()));
            if (it.key() == "data")
                EXPECT_EQ(json[it.key()].toString(),
                          archivedNote(num).data.toString("yyyy-MM-ddTHH:mm:ss"));
            else if (it.value().typeId() == QMetaType::QString)
                EXPECT_EQ(json[it.key()].toString(), it.value().toString().trimmed());
            else
                EXPECT_DOUBLE_EQ(json[it.key()].toDouble(), it.value().toDouble());
        }
        EXPECT_EQ(json["note"].toString(), QStringLiteral("consegna %1").arg(num));
        EXPECT_EQ(json["codicebarre"].toString(), archivedNote(num).codicebarre);
        if (num == 1) {
            EXPECT_EQ(json["programDescription"].toString(), "Mele Golden");
            EXPECT_EQ(json["producerName"].toString(), "Rossi Mario");
        } else {
            // Program 06 is not in the archive.
            EXPECT_TRUE(json["programDescription"].isNull());
            EXPECT_EQ(json["producerName"].toString(), "Bianchi Anna");
        }
    }
}

TEST_P(WebApi, ANotesProducerIsNamedByTheCodeRuleOfTheFilter) {
    struct Case {
        const char* name;
        const char* stored;
        int producer; // 0: the note names no producer
        const char* producerName;
    };
    const Case cases[] = {
        {"zero-filled", "012", 12, "Bianchi Anna"},
        {"blank-padded", " 7 ", 7, "Rossi Mario"},
        {"no such producer", "99", 0, nullptr},
        {"not a code", "7a", 0, nullptr},
    };
    int num = kArchivedNotes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoredNote note = archivedNote(1);
        note.num = ++num;
        note.produttore = c.stored;
        ASSERT_TRUE(served->writer().storeNote(note)) << served->writer().lastError().toStdString();

        const HttpReply reply = httpGet(port, "/api/v1/notes/" + QByteArray::number(num));
        ASSERT_EQ(reply.status, 200);
        const QJsonValue name = reply.json().object()["producerName"];
        if (c.producerName)
            EXPECT_EQ(name.toString(), c.producerName);
        else
            EXPECT_TRUE(name.isNull());
        if (c.producer) {
            const QByteArray filter = "/api/v1/notes?producer=" + QByteArray::number(c.producer);
            EXPECT_TRUE(numsOf(httpGet(port, filter).json().array()).contains(num));
        }
    }
}

TEST_P(WebApi, ANoteWhoseProgramOrProducerCannotBeReadIsNotAnsweredWithoutThem) {
    if (GetParam() == DatabaseEngine::Sqlite)
        GTEST_SKIP() << "SQLite reads a quoted column it lacks as the text of its name";
    for (const char* table : {"programmi", "produttori"}) {
        SCOPED_TRACE(table);
        const QString rename = QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        ASSERT_TRUE(served->execute(rename.arg(table, "descrizione", "descrizione_via")));
        const HttpReply broken = httpGet(port, "/api/v1/notes/1");
        EXPECT_EQ(broken.status, 503);
        EXPECT_TRUE(broken.json().object()["error"].toString().startsWith("archive not readable"));

        ASSERT_TRUE(served->execute(rename.arg(table, "descrizione_via", "descrizione")));
        const HttpReply mended = httpGet(port, "/api/v1/notes/1");
        ASSERT_EQ(mended.status, 200);
        EXPECT_EQ(mended.json().object()["programDescription"].toString(), "Mele Golden");
        EXPECT_EQ(mended.json().object()["producerName"].toString(), "Rossi Mario");
    }
}

TEST_P(WebApi, AConnectionLostAfterItOpenedIsOpenedAgainAtTheNextRequest) {
    if (GetParam() != DatabaseEngine::Postgres)
        GTEST_SKIP() << "a SQLite archive is a file: there is no server to lose";
    ASSERT_EQ(httpGet(port, "/api/v1/producers").status, 200);
    // The server ends every connection to the archive but the test's own, the web view's too.
    ASSERT_TRUE(served->execute("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                "WHERE datname = current_database() AND pid <> pg_backend_pid()"));

    EXPECT_EQ(httpGet(port, "/api/v1/producers").status, 503);
    EXPECT_EQ(httpGet(port, "/api/v1/producers").status, 200);
    EXPECT_EQ(httpGet(port, "/api/v1/notes/1").status, 200);
}

TEST_P(WebApi, ProducersAreEveryProducerOfTheArchive) {
    const HttpReply reply = httpGet(port, "/api/v1/producers");
    ASSERT_EQ(reply.status, 200);
    const QJsonArray list = reply.json().array();
    ASSERT_EQ(list.size(), 2);
    QStringList seen;
    for (const QJsonValue& p : list)
        seen << QStringLiteral("%1 %2 %3")
                    .arg(p["num"].toInt())
                    .arg(p["codice"].toString(), p["descrizione"].toString());
    seen.sort();
    EXPECT_EQ(seen, QStringList({"12 12 Bianchi Anna", "7 7 Rossi Mario"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, WebApi,
                         testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
