/*
 * Exports stored notes through exportNotes on real archives and compares the written file with the
 * lines exportLine gives for the same notes. ExportFixture bundles a TestDatabase, the
 * TDataModule1 opened on it, a temporary export folder and the ExportTarget. prepare must succeed
 * before store or exportDays, and exportDays turns a span of dates into the whole-day range from
 * wholeDays. ExportNotes runs each test on SQLite and on PostgreSQL, skipping an engine that is
 * not available; ExportFile covers file handling on SQLite alone.
 */
#include "ExportFile.h"
#include "ExportLine.h"
#include "NoteExport.h"
#include "SchemaSql.h"
#include "TestDatabases.h"
#include "databaseacc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file name comes from this date, not from the exported period, so every export in a test
// writes the same file.
const QDate kToday(2026, 12, 12);
const QDate kDay1(2026, 3, 2);

QDateTime at(const QDate& day, const QTime& time) {
    return QDateTime(day, time);
}

// An archive of one engine and an export folder, exporting as if today were kToday.
class ExportFixture {
public:
    explicit ExportFixture(DatabaseEngine engine)
        : db(engine) {}

    // Empty when ready, else why the test must be skipped.
    QString prepare() {
        // A non-empty text here means the engine cannot be used, and the test is skipped rather
        // than failed.
        if (!db.unavailable().isEmpty())
            return db.unavailable();
        if (!data.open(db.alias()))
            return data.lastError();
        // The folder, the date the file is named after, and "." as the decimal separator.
        target = {folder.path(), kToday, QStringLiteral(".")};
        return {};
    }

    void store(int num, const QDateTime& when) {
        StoredNote note;
        note.num = num;
        note.data = when;
        note.bolla = QStringLiteral("N%1").arg(num);
        note.programma = QStringLiteral("05");
        note.produttore = QStringLiteral("7");
        // Each note puts 100 × num kg in its own column of row 0, so the lines of different notes
        // differ. Note 5 goes in column 5, and note 16 wraps to column 1.
        note.totals.tot[0][num % 15] = 100 * num;
        note.totals.tot[2][0] = 50;
        note.totals.totq5 = num;
        note.totals.totpartita = 1000 + num;
        // An ASSERT in a helper leaves only this function. The calling test keeps running, marked
        // failed.
        ASSERT_TRUE(data.storeNote(note)) << data.lastError().toStdString();
    }

    ExportResult exportDays(const QDate& first, const QDate& last) {
        const DayRange days = wholeDays(first, last);
        return exportNotes(data, days.from, days.to, target);
    }

    QString filePath() const { return QDir(folder.path()).filePath(exportFileName(kToday)); }

    QByteArray file() const {
        QFile file(filePath());
        // A missing file reads as "(no file)", so it never equals the empty file an empty period
        // leaves.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // The lines the notes give, in this order.
    QByteArray linesOf(std::initializer_list<int> nums) {
        QByteArray lines;
        // Each number must be stored, since findNote's result is dereferenced.
        for (int num : nums)
            lines += exportLine(*data.findNote(num), QStringLiteral("."));
        return lines;
    }

    QStringList folderEntries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    TestDatabase db;
    TDataModule1 data;
    QTemporaryDir folder;
    ExportTarget target;
};

class ExportNotes : public testing::TestWithParam<DatabaseEngine> {
protected:
    void SetUp() override {
        const QString problem = archive.prepare();
        if (!problem.isEmpty())
            GTEST_SKIP() << problem.toStdString();
    }

    ExportFixture archive{GetParam()};
};

TEST_P(ExportNotes, PeriodIsWholeDaysBothEndsIncludedInNumberOrder) {
    const QDate day2 = kDay1.addDays(1);
    // Only notes 1 (start of day 1), 5 (noon of day 1) and 3 (last instant of day 2) fall in the
    // period. Note 2 ends the day before and note 4 begins the day after. They are stored out of
    // order, so the expected 1, 3, 5 checks the ordering by number.
    archive.store(5, at(kDay1, QTime(12, 0)));
    archive.store(4, day2.addDays(1).startOfDay());
    archive.store(3, day2.endOfDay());
    archive.store(2, kDay1.addDays(-1).endOfDay());
    archive.store(1, kDay1.startOfDay());

    const ExportResult result = archive.exportDays(kDay1, day2);
    ASSERT_EQ(result.error, QString());
    EXPECT_EQ(result.notes, 3);
    EXPECT_EQ(result.path, archive.filePath());
    EXPECT_EQ(archive.file(), archive.linesOf({1, 3, 5}));
}

TEST_P(ExportNotes, ArchiveOfThePreviousLayoutIsUpgradedInPlaceAndExportsTheSameLines) {
    for (int num = 1; num <= 4; ++num)
        archive.store(num, at(kDay1, QTime(8, num)));
    ASSERT_EQ(archive.exportDays(kDay1, kDay1).error, QString());
    const QByteArray before = archive.file();
    ASSERT_EQ(before.count("\r\n"), 4);

    // The archive as the previous release left it: no index on the note dates, version 1.
    archive.data.close();
    const QString countIndex =
        GetParam() == DatabaseEngine::Sqlite
            ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'bolle_data'")
            : QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = 'bolle_data'");
    ASSERT_TRUE(archive.db.execute(QStringLiteral("DROP INDEX bolle_data")));
    ASSERT_TRUE(archive.db.execute(QStringLiteral("UPDATE schema_version SET version = 1")));
    // value_or(-1) keeps a failed query from passing as a count of 0.
    ASSERT_EQ(archive.db.execute(countIndex).value_or(-1).toInt(), 0);

    // Reopening must bring the archive to kSchemaVersion and create the index again.
    ASSERT_TRUE(archive.data.open(archive.db.alias())) << archive.data.lastError().toStdString();
    EXPECT_EQ(archive.data.schemaVersion(), kSchemaVersion);
    EXPECT_EQ(archive.db.execute(countIndex).value_or(-1).toInt(), 1);
    // Removed so the comparison sees a file written after the upgrade.
    ASSERT_TRUE(QFile::remove(archive.filePath()));
    ASSERT_EQ(archive.exportDays(kDay1, kDay1).error, QString());
    EXPECT_EQ(archive.file(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, ExportNotes,
                         testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return engineName(info.param); });

// What the export does with its file does not depend on the engine.
class ExportFile : public testing::Test {
protected:
    // SQLite is expected to be available, so a failure here fails the test instead of skipping it.
    void SetUp() override { ASSERT_EQ(archive.prepare(), QString()); }

    ExportFixture archive{DatabaseEngine::Sqlite};
};

TEST_F(ExportFile, SecondExportOfTheDayReplacesTheFirstAndLeavesNothingElse) {
    archive.store(1, at(kDay1, QTime(9, 0)));
    archive.store(2, at(kDay1.addDays(1), QTime(9, 0)));
    ASSERT_EQ(archive.exportDays(kDay1, kDay1).error, QString());
    ASSERT_EQ(archive.exportDays(kDay1.addDays(1), kDay1.addDays(1)).error, QString());
    EXPECT_EQ(archive.file(), archive.linesOf({2}));
    // Only the file of the day remains: no temporary file and no second file.
    EXPECT_EQ(archive.folderEntries(), QStringList{exportFileName(kToday)});
}

TEST_F(ExportFile, EmptyPeriodStillLeavesTheEmptyFileOfTheDay) {
    archive.store(1, at(kDay1, QTime(9, 0)));
    ASSERT_EQ(archive.exportDays(kDay1, kDay1).error, QString());
    const ExportResult result = archive.exportDays(kDay1.addDays(1), kDay1.addDays(1));
    EXPECT_EQ(result.error, QString());
    EXPECT_EQ(result.notes, 0);
    // Note 1's file from the first export is replaced by an empty one, not left in place.
    EXPECT_EQ(archive.file(), QByteArray());
}

TEST_F(ExportFile, MissingFolderIsNamedNotCreatedAndNothingIsWritten) {
    archive.store(1, at(kDay1, QTime(9, 0)));
    archive.target.folder = QDir(archive.folder.path()).filePath(QStringLiteral("as400"));
    const ExportResult result = archive.exportDays(kDay1, kDay1);
    EXPECT_TRUE(result.error.contains(archive.target.folder)) << result.error.toStdString();
    // The parent folder holds nothing, so the missing folder was not created.
    EXPECT_TRUE(archive.folderEntries().isEmpty());
}

TEST_F(ExportFile, UnreadableArchiveLeavesTheFileOfTheDayAsItWas) {
    archive.store(1, at(kDay1, QTime(9, 0)));
    ASSERT_EQ(archive.exportDays(kDay1, kDay1).error, QString());
    const QByteArray before = archive.file();
    archive.data.close();
    const ExportResult result = archive.exportDays(kDay1, kDay1);
    // With the module closed, the error text is expected to contain the Italian message.
    EXPECT_TRUE(result.error.contains(QStringLiteral("non è aperto")))
        << result.error.toStdString();
    EXPECT_EQ(archive.file(), before);
}

} // namespace
