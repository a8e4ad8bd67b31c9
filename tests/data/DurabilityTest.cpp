/*
 * Checks that the SQLite note archive keeps every committed note whole when a writer process is
 * killed, lets a read-only module list notes while another process stores them, and refuses to
 * open once a page of the notes table is zeroed on disk. The writer is a separate child process
 * that prints the number of each note it stores, and the tests compare those numbers with what a
 * fresh TDataModule1 finds. integrityCheck and notesRootOffset each open a private named
 * connection inside an inner block and remove it afterwards, because Qt can only drop a connection
 * once no QSqlDatabase or QSqlQuery still uses it.
 */
#include "ChildProcess.h"
#include "databaseacc.h"
#include "writer/ExpectedNote.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <random>
#include <set>

namespace {

// The archive path and the note number to continue from are passed as the writer's arguments.
std::vector<std::string> writerCommand(const QString& file, int firstNumber) {
    return {ORV_NOTE_WRITER, file.toStdString(), std::to_string(firstNumber)};
}

QString integrityCheck(const QString& file) {
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "orv-integrity");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("PRAGMA integrity_check") && q.next())
                result = q.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase("orv-integrity");
    return result;
}

// Field by field, including the whole total arrays, so any partly written note shows up as a
// mismatch.
bool sameNote(const StoredNote& a, const StoredNote& b) {
    return a.num == b.num && a.data == b.data && a.programma == b.programma && a.bolla == b.bolla &&
           a.produttore == b.produttore && a.note == b.note && a.totals.tot == b.totals.tot &&
           a.totals.totq5 == b.totals.totq5 && a.totals.totpartita == b.totals.totpartita;
}

TEST(Durability, NotesCommittedBeforeAKillSurviveWhole) {
    QTemporaryDir folder;
    const QString file = folder.filePath("orvdata");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(20, 300);
    std::set<int> printed;
    int next = 1;
    for (int round = 0; round < 8; ++round) {
        ChildProcess writer(writerCommand(file, next));
        ASSERT_TRUE(writer.started());
        // Kill it while it stores: after its first commit, at a random moment of the loop.
        std::vector<std::string> lines = writer.readLines(10000);
        // Up to a further 20 to 300 ms, drawn at random, so each round's kill falls at a different
        // point of the store loop.
        const std::vector<std::string> more = writer.readLines(pause(random));
        lines.insert(lines.end(), more.begin(), more.end());
        // Output still buffered at the kill counts as well, since the writer prints a number only
        // after storing it.
        const std::vector<std::string> last = writer.killHard();
        lines.insert(lines.end(), last.begin(), last.end());
        // printed grows across rounds, so a note committed in round 0 must still be present after
        // round 7's kill.
        for (const std::string& line : lines)
            printed.insert(std::stoi(line));

        ASSERT_EQ(integrityCheck(file), "ok") << "after round " << round;
        DatabaseAlias alias;
        alias.sqliteFile = file;
        TDataModule1 data;
        ASSERT_TRUE(data.open(alias)) << data.lastError().toStdString();
        const QVector<NoteHeading> stored = data.listNoteHeadings();
        std::set<int> present;
        for (const NoteHeading& h : stored)
            present.insert(h.num);
        for (int num : printed)
            EXPECT_TRUE(present.count(num)) << "note " << num << " was committed but is lost";
        // Every surviving note, including the one being written at the kill, must equal what
        // expectedNote builds for its number: nothing half-stored.
        for (int num : present) {
            const auto view = data.findNote(num);
            ASSERT_TRUE(view);
            EXPECT_TRUE(sameNote(view->note, expectedNote(num))) << "note " << num << " damaged";
        }
        // The next writer continues after the highest stored note, e.g. notes 1..37 present gives
        // 38; an empty archive restarts at 1.
        next = present.empty() ? 1 : *present.rbegin() + 1;
    }
    EXPECT_GT(printed.size(), 0u);
}

TEST(Durability, AReaderListsNotesWhileTheWriterStoresThem) {
    QTemporaryDir folder;
    DatabaseAlias alias;
    alias.sqliteFile = folder.filePath("orvdata");
    TDataModule1 reader;
    {
        // Opened read-write once in its own scope before the read-only reader opens the same file.
        TDataModule1 creator;
        ASSERT_TRUE(creator.open(alias));
    }
    ASSERT_TRUE(reader.open(alias, TDataModule1::Access::ReadOnly));
    ChildProcess writer(writerCommand(alias.sqliteFile, 1));
    ASSERT_TRUE(writer.started());
    int seen = 0;
    for (int i = 0; i < 200; ++i) {
        const QVector<NoteHeading> notes = reader.listNoteHeadings();
        ASSERT_TRUE(reader.lastError().isEmpty()) << reader.lastError().toStdString();
        // The count may only grow. findNote(seen) assumes numbers run from 1 without gaps, so the
        // count is also the highest number.
        ASSERT_GE(notes.size(), seen);
        seen = notes.size();
        if (seen > 0) {
            ASSERT_TRUE(reader.findNote(seen)) << reader.lastError().toStdString();
        }
        // Drains the writer's output and paces the 200 reads.
        writer.readLines(5);
    }
    EXPECT_TRUE(writer.running()) << "the writer stopped on an error";
    EXPECT_GT(seen, 0);
}

// Where the notes table starts in the file: its root page number times the page size.
qint64 notesRootOffset(const QString& file, int* pageSize) {
    // Stays -1, with pageSize untouched, if the open or either query fails. rootpage counts from
    // 1, so root 3 with 4096-byte pages starts at byte 8192.
    qint64 offset = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "orv-layout");
        db.setDatabaseName(file);
        QSqlQuery q(db);
        if (db.open() && q.exec("PRAGMA page_size") && q.next()) {
            *pageSize = q.value(0).toInt();
            if (q.exec("SELECT rootpage FROM sqlite_master WHERE name = 'bolle'") && q.next())
                offset = (q.value(0).toLongLong() - 1) * *pageSize;
        }
    }
    QSqlDatabase::removeDatabase("orv-layout");
    return offset;
}

// A page of the notes zeroed on disk (a failing sector, say) is found when the archive opens,
// not by a query that fails in the middle of a lot.
TEST(Durability, AZeroedPageOfTheNotesIsReportedWhenTheArchiveOpens) {
    QTemporaryDir folder;
    DatabaseAlias alias;
    alias.sqliteFile = folder.filePath("orvdata");
    {
        TDataModule1 data;
        ASSERT_TRUE(data.open(alias)) << data.lastError().toStdString();
        for (int num = 1; num <= 50; ++num)
            ASSERT_TRUE(data.storeNote(expectedNote(num)));
    }
    EXPECT_EQ(archiveDamage(alias), "") << "sound before the page goes";
    int pageSize = 0;
    const qint64 offset = notesRootOffset(alias.sqliteFile, &pageSize);
    // A positive offset also rules out page 1, which starts the file.
    ASSERT_GT(offset, 0);
    QFile file(alias.sqliteFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
    file.close();

    // archiveDamage reports it on its own, then both access modes below must refuse to open,
    // naming the file and the damage.
    EXPECT_TRUE(archiveDamage(alias).contains("danneggiato")) << "the check start-up runs apart";
    for (const auto access : {TDataModule1::Access::ReadWrite, TDataModule1::Access::ReadOnly}) {
        TDataModule1 data;
        EXPECT_FALSE(data.open(alias, access));
        EXPECT_FALSE(data.isOpen());
        EXPECT_TRUE(data.lastError().contains(alias.sqliteFile)) << data.lastError().toStdString();
        EXPECT_TRUE(data.lastError().contains("danneggiato")) << data.lastError().toStdString();
    }
}

} // namespace
