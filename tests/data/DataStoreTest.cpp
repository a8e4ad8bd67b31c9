/*
 * Runs TDataModule1 on each engine, SQLite and PostgreSQL, through the fixture's module data and
 * database db. The tests cover tables, keys, refusals, text cutting, calculated note fields and
 * the one-row state tables. Some tests open a second connection named orvdata-check to read what
 * the engine itself holds; TearDown closes the module before removing that connection.
 * DataStoreRefusals makes its own database for each engine and refusal pair and skips the test
 * when the engine is unavailable.
 */
#include "NoteRows.h"
#include "SchemaSql.h"
#include "TestDatabases.h"
#include "databaseacc.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <limits>

namespace {

// Three cells of 1 plus totq5 = num give the calculated fields checked below: for note 1, 1+1+1+1
// = 4.
StoredNote note(int num, const QDateTime& when) {
    StoredNote n;
    n.num = num;
    n.data = when;
    n.programma = "05";
    n.bolla = QStringLiteral("B%1").arg(num);
    n.produttore = "7";
    n.note = "consegna";
    n.codicebarre = "8001234567890";
    n.totals.tot[0][0] = 1;
    n.totals.tot[0][1] = 1;
    n.totals.tot[0][2] = 1;
    n.totals.totq5 = num;
    n.totals.totpartita = 900;
    return n;
}

// A fixed time, so notes made a minute or a day later differ only by that offset.
const QDateTime kMorning(QDate(2026, 12, 12), QTime(8, 30));

class DataStore : public ArchiveOnEachEngine {
protected:
    // What the engine holds, asked past the data module.
    int countWhere(const QString& sql, const QVariantList& values) {
        // With false the connection that openRawConnection opened is returned as it is; -1 means
        // the query gave no row.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("orvdata-check"), false));
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Uses the alias's settings but not the module, so a test sees values as the engine stores
    // them, padded keys included.
    void openRawConnection() {
        const DatabaseAlias& a = db->alias();
        QSqlDatabase raw = QSqlDatabase::addDatabase(
            a.engine == DatabaseEngine::Sqlite ? "QSQLITE" : "QPSQL", "orvdata-check");
        raw.setDatabaseName(a.engine == DatabaseEngine::Sqlite ? a.sqliteFile : a.database);
        raw.setHostName(a.host);
        raw.setUserName(a.user);
        ASSERT_TRUE(raw.open());
    }

    // The module is closed before the raw connection's name is removed.
    void TearDown() override {
        data.close();
        QSqlDatabase::removeDatabase("orvdata-check");
    }
};

// Reopening with the same alias keeps the stored row, so an existing archive is opened, not
// created again.
TEST_P(DataStore, CreatesEveryTableWithAVersionAndKeepsThemOnReopening) {
    for (TableId t : allTables())
        EXPECT_TRUE(data.tableExists(t)) << tableDef(t).name.toStdString();
    EXPECT_EQ(data.schemaVersion(), kSchemaVersion);
    ASSERT_TRUE(data.storeRow(TableId::Programmi, "01", testProgramRow("Mele")));
    data.close();
    ASSERT_TRUE(data.open(db->alias()));
    EXPECT_EQ(data.listRows(TableId::Programmi).size(), 1);
}

// Storing 05 again replaces the row and keeps its num. The raw query matches "05 " with a trailing
// space because the key column holds codes padded to three characters.
TEST_P(DataStore, ProgramsGetNumbersFromTheDatabaseAndAreReplacedByCode) {
    ASSERT_TRUE(data.storeRow(TableId::Programmi, "05", testProgramRow("Mele")));
    ASSERT_TRUE(data.storeRow(TableId::Programmi, "06", testProgramRow("Pere")));
    const auto first = data.findRow(TableId::Programmi, "05");
    const auto second = data.findRow(TableId::Programmi, "06");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->value("num").toLongLong(), second->value("num").toLongLong());
    EXPECT_EQ(first->value("codiceprog").toString(), "05");

    ASSERT_TRUE(data.storeRow(TableId::Programmi, "05", testProgramRow("Mele rosse")));
    EXPECT_EQ(data.listRows(TableId::Programmi).size(), 2);
    const auto replaced = data.findRow(TableId::Programmi, "05");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->value("descrizione").toString(), "Mele rosse");
    EXPECT_EQ(replaced->value("num").toLongLong(), first->value("num").toLongLong());

    openRawConnection();
    EXPECT_EQ(countWhere("SELECT count(*) FROM programmi WHERE codiceprog = ?", {"05 "}), 1);
}

// Codes sort as text, giving 1, 10, 2. The range 10 to 10 yields that key alone, and deleting the
// missing key 99 still succeeds.
TEST_P(DataStore, ListsInIndexOrderAndRestrictsToOneKey) {
    for (const char* code : {"2", "10", "1"})
        ASSERT_TRUE(data.storeRow(TableId::Produttori, code,
                                  {{"num", QString(code).toInt()}, {"descrizione", code}}));
    QStringList codes;
    for (const Row& r : data.listRows(TableId::Produttori))
        codes << r.value("codice").toString();
    EXPECT_EQ(codes, QStringList({"1", "10", "2"}));

    const QVector<Row> one = data.rowsInRange(TableId::Produttori, "10", "10");
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().value("num").toInt(), 10);

    ASSERT_TRUE(data.deleteRow(TableId::Produttori, "10"));
    ASSERT_TRUE(data.deleteRow(TableId::Produttori, "99"));
    EXPECT_EQ(data.listRows(TableId::Produttori).size(), 2);
    EXPECT_FALSE(data.findRow(TableId::Produttori, "10"));
}

// One refusal case: a sound row is stored under key, then a copy with column changed or removed is
// stored under storeKey and must be refused.
struct Refusal {
    const char* name;
    TableId table;
    const char* key;      // of the sound row stored first
    const char* storeKey; // of the refused store: the same key updates, another inserts
    const char* column;
    QVariant value; // replaces or, when invalid, removes the column of a sound row
};

// Failure output shows the case name instead of the bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

// Parameterised by engine and refusal together, so each pair gets a fresh database.
class DataStoreRefusals : public testing::TestWithParam<std::tuple<DatabaseEngine, Refusal>> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDatabase>(std::get<0>(GetParam()));
        if (!db->unavailable().isEmpty())
            GTEST_SKIP() << db->unavailable().toStdString();
        ASSERT_TRUE(data.open(db->alias())) << data.lastError().toStdString();
    }
    std::unique_ptr<TestDatabase> db;
    TDataModule1 data;
};

// A row that each table accepts as it is; it is both the stored original and the base of the
// refused copy.
Row soundRow(TableId table) {
    if (table == TableId::Programmi)
        return testProgramRow("Mele");
    if (table == TableId::Produttori)
        return {{"num", 3}, {"codice", "3"}, {"descrizione", "Rossi"}};
    return rowFromNote(note(3, kMorning));
}

// The stored row and the row count must be unchanged, so a refused store writes nothing, whether
// it would update (same key) or insert (MissingThreshold under 09).
TEST_P(DataStoreRefusals, RefusesNamingTableAndColumnAndStoresNothing) {
    const Refusal& r = std::get<1>(GetParam());
    Row row = soundRow(r.table);
    if (r.value.isValid())
        row.insert(r.column, r.value);
    else
        row.remove(r.column);
    ASSERT_TRUE(data.storeRow(r.table, r.key, soundRow(r.table))) << data.lastError().toStdString();
    const Row before = *data.findRow(r.table, r.key);

    EXPECT_FALSE(data.storeRow(r.table, r.storeKey, row));
    EXPECT_TRUE(data.lastError().contains(tableDef(r.table).name))
        << data.lastError().toStdString();
    EXPECT_TRUE(data.lastError().contains(r.column)) << data.lastError().toStdString();
    EXPECT_EQ(*data.findRow(r.table, r.key), before);
    EXPECT_EQ(data.listRows(r.table).size(), 1);
}

// 9 cases on 2 engines make 18 tests. NullThreshold is a typed null int, valid but null, so it
// replaces the column instead of removing it. TotalBeyond32Bits is 3000000000, above 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Engines, DataStoreRefusals,
    testing::Combine(
        testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
        testing::Values(
            Refusal{"EmptyDescription", TableId::Programmi, "04", "04", "descrizione", QString("")},
            Refusal{"BlankCalibreName", TableId::Programmi, "04", "04", "nomecal3q1",
                    QString("  ")},
            Refusal{"MissingThreshold", TableId::Programmi, "04", "09", "pesocal16q1", QVariant()},
            Refusal{"NullThreshold", TableId::Programmi, "04", "04", "pesocal7q1",
                    QVariant(QMetaType::fromType<int>())},
            Refusal{"ThresholdNotANumber", TableId::Programmi, "04", "04", "pesocal2q1",
                    QString("1x")},
            Refusal{"EmptyNoteNumber", TableId::Bolle, "3", "3", "bolla", QString("")},
            Refusal{"EmptyDate", TableId::Bolle, "3", "3", "data", QString("")},
            Refusal{"TotalBeyond32Bits", TableId::Bolle, "3", "3", "tot4q2",
                    QVariant(3000000000LL)},
            Refusal{"ProducerNameTooLong", TableId::Produttori, "3", "3", "descrizione",
                    QString(46, 'x')})),
    [](const auto& info) {
        // Each name joins the engine and the case, for example the SQLite engine's name followed
        // by EmptyDate.
        return std::string(engineName(std::get<0>(info.param))) + std::get<1>(info.param).name;
    });

// Texts are cut to their column widths: barcode 35 to 18, note 100 to 90, description 50 to 45,
// calibre name 12 to 10. Code 1234 is cut to 123, so the program is then looked up as 123.
TEST_P(DataStore, CutsTextsWhereTheEditorsStoreKeepsTheColumnWidth) {
    StoredNote n = note(1, kMorning);
    n.codicebarre = QString(35, '9');
    n.note = QString(100, 'n');
    ASSERT_TRUE(data.storeNote(n)) << data.lastError().toStdString();
    Row p = testProgramRow(QString(50, 'd'));
    p.insert("nomecal1q1", "ABCDEFGHIJKL");
    ASSERT_TRUE(data.storeRow(TableId::Programmi, "1234", p));

    const auto stored = data.findNote(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->note.codicebarre, QString(18, '9'));
    EXPECT_EQ(stored->note.note, QString(90, 'n'));
    const auto storedProgram = data.findRow(TableId::Programmi, "123");
    ASSERT_TRUE(storedProgram);
    EXPECT_EQ(storedProgram->value("descrizione").toString(), QString(45, 'd'));
    EXPECT_EQ(storedProgram->value("nomecal1q1").toString(), "ABCDEFGHIJ");
}

// Storing note 2 again replaces it: two rows remain, with bolla B2bis and the new time.
TEST_P(DataStore, NoteLookupCopiesTheNoteAndItsFieldsAreCalculatedOnEveryRead) {
    ASSERT_TRUE(data.storeNote(note(1, kMorning)));
    ASSERT_TRUE(data.storeNote(note(2, kMorning.addSecs(60))));
    StoredNote changed = note(2, kMorning.addSecs(120));
    changed.bolla = "B2bis";
    ASSERT_TRUE(data.storeNote(changed));
    EXPECT_EQ(data.listRows(TableId::Bolle).size(), 2);

    NoteRecord record;
    ASSERT_TRUE(data.lookupNote(2, record));
    EXPECT_EQ(record.noteNumber, "B2bis");
    EXPECT_EQ(record.programCode, "05");
    EXPECT_EQ(record.date, kMorning.date());
    EXPECT_EQ(record.time, kMorning.addSecs(120).time());
    // A cell never set reads 0, and rejectTotal 2 matches note 2's totq5.
    EXPECT_EQ(record.totals[0][2], "1");
    EXPECT_EQ(record.totals[3][14], "0");
    EXPECT_EQ(record.rejectTotal, "2");
    EXPECT_EQ(record.lotTotal, "900");
    EXPECT_EQ(record.barcode, "8001234567890");

    // A missing note returns false and leaves record as it was.
    record.noteNumber = "untouched";
    EXPECT_FALSE(data.lookupNote(9, record));
    EXPECT_EQ(record.noteNumber, "untouched");

    // Note 1: perc1q1 is 1 of 4, 25; Percq1 is the first row's 3 of 4, 75; ttotq5 225 matches 900
    // × 1/4.
    const auto row = data.findRow(TableId::Bolle, "1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("totale_gen").toLongLong(), 4);
    EXPECT_DOUBLE_EQ(row->value("perc1q1").toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(row->value("Percq1").toDouble(), 75.0);
    EXPECT_DOUBLE_EQ(row->value("ttotq5").toDouble(), 225.0);
}

// Two cells of 2147483647 sum to 4294967294, past 32 bits, and each is 50% of it.
TEST_P(DataStore, TotalsAtThe32BitLimitKeepTheirSum) {
    StoredNote big = note(1, kMorning);
    big.totals = NoteTotals{};
    big.totals.tot[0][0] = std::numeric_limits<std::int32_t>::max();
    big.totals.tot[1][0] = std::numeric_limits<std::int32_t>::max();
    ASSERT_TRUE(data.storeNote(big)) << data.lastError().toStdString();
    const auto row = data.findRow(TableId::Bolle, "1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("totale_gen").toLongLong(), 4294967294LL);
    EXPECT_DOUBLE_EQ(row->value("perc1q2").toDouble(), 50.0);
}

// Note 2 names producer 8, which is not stored, so its heading has producerKnown false. Note 3 at
// 23:59:59 falls in the range, which includes both ends. Its totals are 1+1+1+3 = 6, so the first
// cell is 1/6, shown as 16.67.
TEST_P(DataStore, ListsNotesWithTheirProducerAndSelectsADay) {
    ASSERT_TRUE(data.storeRow(TableId::Produttori, "7", {{"num", 7}, {"descrizione", "Rossi"}}));
    StoredNote stranger = note(2, kMorning.addDays(1));
    stranger.produttore = "8";
    ASSERT_TRUE(data.storeNote(note(1, kMorning)));
    ASSERT_TRUE(data.storeNote(stranger));
    ASSERT_TRUE(data.storeNote(note(3, QDateTime(kMorning.date(), QTime(23, 59, 59)))));

    const QVector<NoteHeading> list = data.listNoteHeadings();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].producerName, "Rossi");
    EXPECT_TRUE(list[0].producerKnown);
    EXPECT_FALSE(list[1].producerKnown);
    EXPECT_EQ(list[1].date, kMorning.date().addDays(1));
    EXPECT_EQ(list[1].time, kMorning.time());

    const QDate day = kMorning.date();
    const auto notes =
        data.notesBetween(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59)));
    ASSERT_TRUE(notes) << data.lastError().toStdString();
    ASSERT_EQ(notes->size(), 2);
    EXPECT_EQ((*notes)[1].note.num, 3);
    EXPECT_DOUBLE_EQ((*notes)[1].fields.perc[0][0], 16.67);
}

// Before any save the lookup reports NoRow; two saves leave one row with the last values.
TEST_P(DataStore, CurrentStateKeepsOneRow) {
    EXPECT_EQ(data.loadCurrentState().lookup, StateLookup::NoRow);
    ASSERT_TRUE(data.saveCurrentState({3, 12}));
    ASSERT_TRUE(data.saveCurrentState({5, 7}));
    const CurrentStateRead read = data.loadCurrentState();
    EXPECT_EQ(read.lookup, StateLookup::Found);
    EXPECT_EQ(read.state.program, 5);
    EXPECT_EQ(read.state.producer, 7);
    EXPECT_EQ(data.listRows(TableId::Temporary).size(), 1);
}

// 2469 of 20000 is 12.345 percent, and 2469 + 17531 = 20000. The second snapshot replaces the
// empty first one.
TEST_P(DataStore, TotalsSnapshotReplacesTheLastAndIsSkippedWithoutItsTable) {
    NoteTotals totals;
    totals.tot[1][4] = 2469;
    totals.tot[2][0] = 20000 - 2469;
    ASSERT_TRUE(data.writeTotalsSnapshot(NoteTotals{}));
    ASSERT_TRUE(data.writeTotalsSnapshot(totals));
    EXPECT_EQ(data.listRows(TableId::TotaliTemp).size(), 1);
    const auto snapshot = data.readTotalsSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_DOUBLE_EQ(snapshot->fields.perc[1][4], 12.345);
    EXPECT_EQ(snapshot->fields.totgen, 20000);

    // After the table is dropped outside the module, a write still reports success and a read
    // yields nothing.
    openRawConnection();
    QSqlQuery(QSqlDatabase::database("orvdata-check")).exec("DROP TABLE totali_temp");
    EXPECT_FALSE(data.tableExists(TableId::TotaliTemp));
    EXPECT_TRUE(data.writeTotalsSnapshot(totals));
    EXPECT_FALSE(data.readTotalsSnapshot());
    EXPECT_TRUE(data.listRows(TableId::TotaliTemp).isEmpty());
}

// The read-only module finds note 1 but cannot store, so the writable module finds no note 2.
TEST_P(DataStore, AReadOnlyModuleReadsButCannotWrite) {
    ASSERT_TRUE(data.storeNote(note(1, kMorning)));
    TDataModule1 reader;
    ASSERT_TRUE(reader.open(db->alias(), TDataModule1::Access::ReadOnly))
        << reader.lastError().toStdString();
    EXPECT_TRUE(reader.findNote(1));
    EXPECT_FALSE(reader.storeNote(note(2, kMorning)));
    EXPECT_FALSE(data.findNote(2));
}

// Each DataStore test runs once per engine, named after the engine.
INSTANTIATE_TEST_SUITE_P(Engines, DataStore,
                         testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return engineName(info.param); });

} // namespace
