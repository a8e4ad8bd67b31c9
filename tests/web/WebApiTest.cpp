/*
 * Checks the HTTP API end to end against a filled archive, once on SQLite and once on PostgreSQL.
 * Each test gets a fresh ServedArchive, serves it on loopback and asks through httpGet. Answers
 * are compared with what the program's own code computes from the same stored notes
 * (computeNoteFields, rowFromNote, noteSheet, exportNotes), so the web answers and the desktop
 * side are held to one result. The live status and totals come from snapshots published to the
 * archive's board, not from the database. Some tests change the archive mid-test, storing extra
 * notes numbered after kArchivedNotes or renaming a column and back, and check that the next
 * answers see the change.
 */
#include "ExportFile.h"
#include "NoteExport.h"
#include "NotePdfArchive.h"
#include "NoteRows.h"
#include "ReportProgram.h"
#include "WebAccess.h"
#include "WebServerFixture.h"
#include "printboll.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a snapshot whose counts and time depend on seed, so two seeds can be told apart. Seed 1
// gives tot[0][0] = 100 and tot[3][14] = 100 + 45 + 14 = 159, seed 2 gives 200 and 259, and the
// seconds of takenAt are the seed. An odd seed sets feedBlocked, an even one qualityAlarm.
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
    // The derived shares and sums come from the program's own computeSnapshotFields, so the test
    // checks that they are served, not the arithmetic.
    s.fields = computeSnapshotFields(s.totals);
    return s;
}

// Publishes a copy held as a shared const, so later changes to the caller's snapshot don't reach
// the board.
void publish(LiveSnapshotBoard& board, const LiveSnapshot& snapshot) {
    board.publish(std::make_shared<const LiveSnapshot>(snapshot));
}

// Keeps each note's num in the order the server sent them; the tests compare whole lists, so order
// counts.
QList<int> numsOf(const QJsonArray& lines) {
    QList<int> nums;
    for (const QJsonValue& line : lines)
        nums << line[QStringLiteral("num")].toInt();
    return nums;
}

// The text of a PDF, as poppler reads it.
QString pdfText(const QByteArray& pdf) {
    // Feeds the PDF on standard input and reads the text from standard output, "-" standing for
    // both. When pdftotext can't be started the text is empty, so every containment check on it
    // then fails and shows the empty text.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")});
    if (!pdftotext.waitForStarted())
        return {};
    pdftotext.write(pdf);
    // Closing the write side tells pdftotext its input has ended; without it the tool waits for
    // more and waitForFinished runs to its timeout.
    pdftotext.closeWriteChannel();
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The value of a header of the answer, as sent.
QByteArray header(const HttpReply& reply, const QByteArray& name) {
    // Lines are split on LF alone, so each keeps its CR, and trimmed() drops it along with the
    // blanks after the colon. The name matches in any case and the first match wins; e.g.
    // "content-type: application/pdf\r" gives "application/pdf".
    for (const QByteArray& line : reply.headers.split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

// One request that must be refused: a name for SCOPED_TRACE, the target, and the status it must
// get.
struct Refused {
    const char* name;
    const char* target;
    int status;
};

class WebApi : public testing::TestWithParam<DatabaseEngine> {
protected:
    // An engine the environment can't provide is skipped with its reason rather than failed. The
    // archive is filled before serving, so every request sees the same notes; a port of 0 from
    // serve() means the server didn't start.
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
    // Before any snapshot is published, both live answers are 503.
    EXPECT_EQ(httpGet(port, "/api/v1/status").status, 503);
    EXPECT_EQ(httpGet(port, "/api/v1/totals").status, 503);

    // Two seeds in turn show that the answer follows the latest publish, not the first.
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
        // takenAt is sent as yyyy-MM-ddTHH:mm:ss, with no zone or fraction; e.g.
        // 2026-12-13T10:20:01 for seed 1.
        EXPECT_EQ(st["takenAt"].toString(), s.takenAt.toString("yyyy-MM-ddTHH:mm:ss"));

        const HttpReply totals = httpGet(port, "/api/v1/totals");
        ASSERT_EQ(totals.status, 200);
        const QJsonObject t = totals.json().object();
        // Keys count from 1 and name the calibre before the quality, so tot7q3 is tot[2][6].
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
        // totq5 lies outside the 4 by 15 grid and is 777 in every snapshot.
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
    // By the expected lists, note 1 falls on 2026-12-10, notes 2 and 3 on 2026-12-11 and note 4 on
    // 2026-12-12. Notes 1 to 3 belong to producer 7 and note 4 to producer 12, which "012" finds.
    // Both ends of a day range are included.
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
    // The only note on 2026-12-10 is note 1, so its fields are compared with what archivedNote(1)
    // stores.
    const QJsonObject first =
        httpGet(port, "/api/v1/notes?to=2026-12-10").json().array()[0].toObject();
    const StoredNote n = archivedNote(1);
    // data goes out as ISO text without a zone. produttore and programma go out as text, and
    // totale_gen is what computeNoteFields gives for the stored totals.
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
        // The expected object is the row rowFromNote builds from the stored note, plus the fields
        // addNoteFieldsByName adds by name. Every key of that row must be in the answer.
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
            // data is compared as ISO text. Strings are compared trimmed, because the answer
            // carries them without padding. Everything else is compared as a double, so an integer
            // column matches its JSON number.
            if (it.key() == "data")
                EXPECT_EQ(json[it.key()].toString(),
                          archivedNote(num).data.toString("yyyy-MM-ddTHH:mm:ss"));
            else if (it.value().typeId() == QMetaType::QString)
                EXPECT_EQ(json[it.key()].toString(), it.value().toString().trimmed());
            else
                EXPECT_DOUBLE_EQ(json[it.key()].toDouble(), it.value().toDouble());
        }
        // note, codicebarre and the names looked up in the programs and producers tables are
        // checked apart from the row.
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
    // Extra notes are numbered from kArchivedNotes + 1 onward, so the archived notes keep their
    // answers.
    int num = kArchivedNotes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is note 1 with only its number and its stored producer code changed.
        StoredNote note = archivedNote(1);
        note.num = ++num;
        note.produttore = c.stored;
        ASSERT_TRUE(served->writer().storeNote(note)) << served->writer().lastError().toStdString();

        const HttpReply reply = httpGet(port, "/api/v1/notes/" + QByteArray::number(num));
        ASSERT_EQ(reply.status, 200);
        const QJsonValue name = reply.json().object()["producerName"];
        // A code that names no producer, or isn't a code at all, leaves producerName null; the
        // answer is still 200.
        if (c.producerName)
            EXPECT_EQ(name.toString(), c.producerName);
        else
            EXPECT_TRUE(name.isNull());
        // The name lookup and the producer filter must read a code the same way: " 7 " must be
        // found by the filter for 7, and "012" by the filter for 12.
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
        // Renaming descrizione makes the lookup fail, and the answer must then be 503 with an
        // "archive not readable" error rather than the note without its names. Renaming it back
        // must give the full note at the next request, so the failure is not kept.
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
    // A first answer makes the server open its archive connection before that connection is cut.
    ASSERT_EQ(httpGet(port, "/api/v1/producers").status, 200);
    // The server ends every connection to the archive but the test's own, the web view's too.
    ASSERT_TRUE(served->execute("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                "WHERE datname = current_database() AND pid <> pg_backend_pid()"));

    // Only the first request after the cut fails with 503. The next one opens the connection again
    // and succeeds, and so do requests on other paths.
    EXPECT_EQ(httpGet(port, "/api/v1/producers").status, 503);
    EXPECT_EQ(httpGet(port, "/api/v1/producers").status, 200);
    EXPECT_EQ(httpGet(port, "/api/v1/notes/1").status, 200);
}

TEST_P(WebApi, ProducersAreEveryProducerOfTheArchive) {
    const HttpReply reply = httpGet(port, "/api/v1/producers");
    ASSERT_EQ(reply.status, 200);
    const QJsonArray list = reply.json().array();
    // The archive holds two producers. Their order in the answer isn't fixed, so the "num codice
    // descrizione" lines are sorted before comparing.
    ASSERT_EQ(list.size(), 2);
    QStringList seen;
    for (const QJsonValue& p : list)
        seen << QStringLiteral("%1 %2 %3")
                    .arg(p["num"].toInt())
                    .arg(p["codice"].toString(), p["descrizione"].toString());
    seen.sort();
    EXPECT_EQ(seen, QStringList({"12 12 Bianchi Anna", "7 7 Rossi Mario"}));
}

TEST_P(WebApi, ANotesPdfIsThePagePrintedForItWithTheRunsFormats) {
    const HttpReply reply = httpGet(port, "/api/v1/notes/1.pdf");
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(header(reply, "Content-Type"), "application/pdf");
    const StoredNote n = archivedNote(1);
    // The file name is notePdfName for the note's number and day, with an empty third argument.
    EXPECT_EQ(header(reply, "Content-Disposition"),
              "attachment; filename=\"" + notePdfName(1, n.data.date(), {}).toUtf8() + '"');
    ASSERT_TRUE(reply.body.startsWith("%PDF"));

    // The sheet the printed note is drawn from, with the formats the server was given: a note
    // with a lot total prints scaled to it.
    const std::optional<NoteView> stored = served->writer().findNote(1);
    // The program is found by the note's programma code. noteSheet gets the served decimal point
    // and printed-by text, so the expected texts use the same formats as the PDF.
    const std::optional<ProgramRecord> program = programOfNote(served->writer(), n.programma);
    ASSERT_TRUE(stored && program);
    const WebReports reports = ServedArchive::servedReports();
    const GradeSheet sheet =
        noteSheet(*stored, *program, TPrint_boll::requestedReport(stored->note),
                  {QDateTime::currentDateTime(), reports.decimalPoint, reports.printedBy});
    // This note has a lot total, written with a comma as its decimal point.
    ASSERT_EQ(sheet.lotTotal, "901,00");
    const QString text = pdfText(reply.body);
    // A sample of the sheet's texts must each appear in the PDF's text: the note number, the grand
    // total, the footer, one line total and every quality total.
    QStringList expected{sheet.noteNumber, sheet.grandTotal, sheet.footer, sheet.lines[2][6].total};
    for (const QString& total : sheet.qualityTotals)
        expected << total;
    for (const QString& value : expected)
        EXPECT_TRUE(text.contains(value)) << value.toStdString() << " not in\n"
                                          << text.toStdString();
}

TEST_P(WebApi, ANotesPdfIsRefusedForABadNumberAndMissingForAnUnknownNoteOrProgram) {
    // Note 4's program 06 is not in the archive, so there is no page to print for it: the answer
    // is 404, as for an unknown note. A number that isn't plain digits, or a second .pdf, is a bad
    // request.
    const Refused cases[] = {
        {"unknown note", "/api/v1/notes/99.pdf", 404},
        {"program not in the archive", "/api/v1/notes/4.pdf", 404},
        {"not digits", "/api/v1/notes/12x.pdf", 400},
        {"negative", "/api/v1/notes/-1.pdf", 400},
        {"no number", "/api/v1/notes/.pdf", 400},
        {"twice the extension", "/api/v1/notes/1.pdf.pdf", 400},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = httpGet(port, c.target);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_FALSE(reply.json().object()["error"].toString().isEmpty());
    }
}

struct StatementCase {
    const char* name;
    const char* target;
    QList<int> nums;
};

TEST_P(WebApi, AStatementSumsTheProducersNotesOfThePeriodAndSharesTheSums) {
    // "007" names producer 7, by the same code rule as the notes filter.
    const StatementCase cases[] = {
        {"every day", "/api/v1/producers/7/statement", {1, 2, 3}},
        {"from a day", "/api/v1/producers/7/statement?from=2026-12-11", {2, 3}},
        {"to a day, zero-filled code", "/api/v1/producers/007/statement?to=2026-12-10", {1}},
        {"another producer", "/api/v1/producers/12/statement?from=2026-12-12&to=2026-12-12", {4}},
        {"nothing in the period", "/api/v1/producers/7/statement?from=2027-01-01", {}},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = httpGet(port, c.target);
        ASSERT_EQ(reply.status, 200);
        const QJsonObject s = reply.json().object();
        EXPECT_EQ(numsOf(s["notes"].toArray()), c.nums);
        EXPECT_EQ(s["noteCount"].toInt(), c.nums.size());
        // Only the case whose single note is note 4 is producer 12's statement.
        EXPECT_EQ(s["producer"].toObject()["codice"].toString(), c.nums == QList{4} ? "12" : "7");

        // The expected sums are rebuilt from the case's stored notes. Counts add cell by cell, the
        // totale of each quality comes from computeNoteFields, and the grand total is the sum of
        // each note's totaleGen.
        NoteTotals sum{};
        std::array<qint64, 4> totale{};
        qint64 grand = 0;
        for (int num : c.nums) {
            const StoredNote n = archivedNote(num);
            const NoteFields f = computeNoteFields(n.totals);
            for (int q = 0; q < 4; ++q) {
                totale[q] += f.totale[q];
                for (int k = 0; k < 15; ++k)
                    sum.tot[q][k] += n.totals.tot[q][k];
            }
            sum.totq5 += n.totals.totq5;
            grand += f.totaleGen;
        }
        EXPECT_EQ(s["totale_gen"].toInteger(), grand);
        EXPECT_EQ(s["totq5"].toInteger(), sum.totq5);
        // shares adds percq5 to the four quality shares; the first quality's share is read under
        // the key Percq1.
        double shares = s["percq5"].toDouble();
        for (int q = 1; q <= 4; ++q) {
            EXPECT_EQ(s[QStringLiteral("totaleq%1").arg(q)].toInteger(), totale[q - 1]);
            for (int k = 1; k <= 15; ++k)
                EXPECT_EQ(s[QStringLiteral("tot%1q%2").arg(k).arg(q)].toInteger(),
                          sum.tot[q - 1][k - 1]);
            shares +=
                s[q == 1 ? QStringLiteral("Percq1") : QStringLiteral("percq%1").arg(q)].toDouble();
        }
        // Shares of the sums, not the mean of each note's share: the notes weigh differently.
        const double percq5 = grand ? 100.0 * double(sum.totq5) / double(grand) : 0.0;
        EXPECT_NEAR(s["percq5"].toDouble(), percq5, 0.005);
        EXPECT_NEAR(s["perc7q3"].toDouble(), grand ? 100.0 * sum.tot[2][6] / double(grand) : 0.0,
                    0.005);
        // With no notes every share is 0; with notes, the shares must add up to 100 within 0.05,
        // allowing for rounding.
        if (c.nums.isEmpty()) {
            EXPECT_EQ(shares, 0.0);
            EXPECT_TRUE(s["Percq1"].isDouble()); // a number, not a NaN written as null
        } else {
            EXPECT_NEAR(shares, 100.0, 0.05);
        }
    }
    // from and to are echoed as given, and a missing to is null.
    const QJsonObject named = httpGet(port, "/api/v1/producers/7/statement?from=2026-12-11&to="
                                            "2026-12-12")
                                  .json()
                                  .object();
    EXPECT_EQ(named["producer"].toObject()["descrizione"].toString(), "Rossi Mario");
    EXPECT_EQ(named["from"].toString(), "2026-12-11");
    EXPECT_EQ(named["to"].toString(), "2026-12-12");
    EXPECT_TRUE(httpGet(port, "/api/v1/producers/7/statement").json().object()["to"].isNull());
}

TEST_P(WebApi, AProducerIsKnownByItsRowOrByItsNotes) {
    // A producer whose row is gone still has its notes.
    StoredNote orphan = archivedNote(1);
    // Note 1 is copied under the next free number with producer 55, which is not among the
    // archive's two producers.
    orphan.num = kArchivedNotes + 1;
    orphan.produttore = "55";
    ASSERT_TRUE(served->writer().storeNote(orphan)) << served->writer().lastError().toStdString();

    const HttpReply notes = httpGet(port, "/api/v1/producers/55/statement");
    ASSERT_EQ(notes.status, 200);
    EXPECT_EQ(numsOf(notes.json().object()["notes"].toArray()), QList{orphan.num});
    // Without a producer row, the statement's descrizione is null, yet the statement is still
    // answered.
    EXPECT_TRUE(notes.json().object()["producer"].toObject()["descrizione"].isNull());
    // Known by its notes, though none falls in the period.
    EXPECT_EQ(httpGet(port, "/api/v1/producers/55/statement?from=2027-01-01").status, 200);

    // Only a code with neither a row nor a note is 404. A malformed code or period is 400, and a
    // statement takes neither a producer parameter nor a date given twice.
    const Refused cases[] = {
        {"neither a row nor a note", "/api/v1/producers/99/statement", 404},
        {"not digits", "/api/v1/producers/7x/statement", 400},
        {"six digits", "/api/v1/producers/123456/statement", 400},
        {"a date off the calendar", "/api/v1/producers/7/statement?from=2026-02-30", 400},
        {"from after to", "/api/v1/producers/7/statement?from=2026-12-12&to=2026-12-11", 400},
        {"a producer filter", "/api/v1/producers/7/statement?producer=7", 400},
        {"a date twice", "/api/v1/producers/7/statement?to=2026-12-12&to=2026-12-12", 400},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(httpGet(port, c.target).status, c.status);
    }
}

TEST_P(WebApi, TheExportIsTheFileTheDesktopExportWritesForThoseDays) {
    // The desktop export writes its file for the same days into a temporary folder, and the
    // download must be that file byte for byte.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDate today = QDate::currentDate();
    // Today's date names the file in both, so the download's name is exportFileName(today).
    const ExportTarget target{folder.path(), today, ServedArchive::servedReports().decimalPoint};
    struct Case {
        const char* name;
        const char* query;
        QDate first;
        QDate last;
    };
    // Without from or to, the desktop call is given 1-1-1 and 9999-12-31, which take in every
    // note, to match the open query.
    const Case cases[] = {
        {"one day", "?from=2026-12-11&to=2026-12-11", {2026, 12, 11}, {2026, 12, 11}},
        {"every day", "", {1, 1, 1}, {9999, 12, 31}},
        {"no note", "?from=2027-01-01", {2027, 1, 1}, {9999, 12, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // wholeDays gives the from and to that exportNotes takes for those days.
        const DayRange days = wholeDays(c.first, c.last);
        const ExportResult written = exportNotes(served->writer(), days.from, days.to, target);
        ASSERT_TRUE(written.error.isEmpty()) << written.error.toStdString();
        QFile file(written.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));

        const HttpReply reply = httpGet(port, QByteArray("/api/v1/export") + c.query);
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, file.readAll());
        // The body is the file's own bytes, so the header names windows-1252 rather than UTF-8.
        EXPECT_EQ(header(reply, "Content-Type"), "text/plain; charset=windows-1252");
        EXPECT_EQ(header(reply, "Content-Disposition"),
                  "attachment; filename=\"" + exportFileName(today).toUtf8() + '"');
    }
    // From 2026-12-11 on there are notes 2, 3 and 4, and the download holds three CRLF line ends.
    EXPECT_EQ(httpGet(port, "/api/v1/export?from=2026-12-11").body.count("\r\n"), 3);

    // Dates are taken only as yyyy-MM-dd, and the export takes no producer filter.
    const Refused refused[] = {
        {"a date the Italian way", "/api/v1/export?from=11/12/2026", 400},
        {"from after to", "/api/v1/export?from=2026-12-12&to=2026-12-11", 400},
        {"a producer filter", "/api/v1/export?producer=7", 400},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(httpGet(port, c.target).status, c.status);
    }
}

TEST_P(WebApi, ThePdfTheStatementAndTheExportAnswerOnlyFromAReadableArchive) {
    if (GetParam() == DatabaseEngine::Sqlite)
        GTEST_SKIP() << "SQLite reads a quoted column it lacks as the text of its name";
    // Renaming bolla in bolle breaks reading the notes. Each of the three answers must be 503
    // while the column is gone and 200 once it is back.
    const QString rename = QStringLiteral("ALTER TABLE bolle RENAME COLUMN %1 TO %2");
    for (const char* target :
         {"/api/v1/notes/1.pdf", "/api/v1/producers/7/statement", "/api/v1/export"}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(served->execute(rename.arg("bolla", "bolla_via")));
        const HttpReply broken = httpGet(port, target);
        EXPECT_EQ(broken.status, 503);
        EXPECT_TRUE(broken.json().object()["error"].toString().startsWith("archive not readable"));
        ASSERT_TRUE(served->execute(rename.arg("bolla_via", "bolla")));
        EXPECT_EQ(httpGet(port, target).status, 200);
    }
}

TEST_P(WebApi, ThePdfTheStatementAndTheExportAskForTheTokenBeyondLoopback) {
    // Bound to every interface with a token hash, each of the three downloads needs
    // "Authorization: Bearer" followed by the token whose hash is stored.
    WebConfig open = ServedArchive::loopback();
    open.bindAddress = QStringLiteral("0.0.0.0");
    open.tokenHash = hashWebToken(QStringLiteral("segreto-ufficio"));
    const quint16 guardedPort = served->serve(open);
    ASSERT_NE(guardedPort, 0);
    for (const char* target :
         {"/api/v1/notes/1.pdf", "/api/v1/producers/7/statement", "/api/v1/export"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(httpGet(guardedPort, target).status, 401);
        EXPECT_EQ(httpGet(guardedPort, target, "Authorization: Bearer segreto-ufficio\r\n").status,
                  200);
    }
}

// Every test runs once per engine, and the test's name ends with that engine's engineName.
INSTANTIATE_TEST_SUITE_P(Engines, WebApi,
                         testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return std::string(engineName(info.param)); });

} // namespace
