/*
 * Tests the per-machine lot-end record held in the fine_partita table, run once on SQLite and once
 * on Postgres through the engine-parameterised fixture's data module and db handle. It covers
 * round trips across a reopen, rows of other machines, stored values the module cannot follow,
 * storeLotNote putting a note and the record in together or not at all, and an archive of schema
 * version 2 that lacks the table. Raw SQL through db changes the table behind the module's back to
 * set up each case.
 */
#include "SchemaSql.h"
#include "TestDatabases.h"
#include "databaseacc.h"

#include <gtest/gtest.h>

// Lets gtest print a LotEnd in failure messages; the lot-counters flag shows as "v" when set and
// "V" when not.
void PrintTo(const LotEnd& r, std::ostream* os) {
    *os << "{step " << int(r.step) << (r.lotCounters ? ", v" : ", V") << ", note " << r.note
        << ", lot " << r.lot.number.toStdString() << "/" << r.lot.producerCode.toStdString() << "}";
}

namespace {

// One nonzero cell, tot[1][3] = 4200, which the stored-note test reads back.
StoredNote lotNote(int num, const QString& bolla) {
    StoredNote n;
    n.num = num;
    n.data = QDateTime(QDate(2026, 9, 14), QTime(17, 5));
    n.programma = "05";
    n.bolla = bolla;
    n.produttore = "12";
    n.totals.tot[1][3] = 4200;
    return n;
}

class LotEndStore : public ArchiveOnEachEngine {
protected:
    // A failed read yields step -1 and note -1, so the comparison that follows fails as well.
    LotEnd record(TDataModule1& module) {
        const std::optional<LotEnd> read = module.readLotEnd();
        EXPECT_TRUE(read) << module.lastError().toStdString();
        return read.value_or(LotEnd{LotEndStep(-1), false, -1});
    }
};

TEST_P(LotEndStore, AFreshArchiveReadsIdleAndEveryStepOutlivesARestart) {
    EXPECT_EQ(record(data), LotEnd{});
    // Every step from Idle to Zeroing with both flags, e.g. step 2 gives note 21, lot "B2" and a
    // code ending in 2; close and reopen prove it reached the archive.
    for (int step = int(LotEndStep::Idle); step <= int(LotEndStep::Zeroing); ++step) {
        for (const bool lotCounters : {true, false}) {
            const LotEnd written{LotEndStep(step),
                                 lotCounters,
                                 step * 10 + 1,
                                 {"B" + QString::number(step), "12", "Rossi Mario", "golden", "850",
                                  "800123400001" + QString::number(step)}};
            ASSERT_TRUE(data.writeLotEnd(written)) << data.lastError().toStdString();
            data.close();
            ASSERT_TRUE(data.open(db->alias())) << data.lastError().toStdString();
            EXPECT_EQ(record(data), written);
        }
    }
    // All those writes left one row, so a write replaces this machine's record.
    EXPECT_EQ(db->execute("SELECT count(*) FROM fine_partita").value_or(-1).toInt(), 1);
}

// Machines that share a server keep a record each: another machine's step is not this one's.
TEST_P(LotEndStore, AnotherMachinesRecordIsNotThisOnes) {
    ASSERT_TRUE(db->execute("INSERT INTO fine_partita (macchina, passo, contatori, num_bolla, "
                            "modificato) VALUES ('another-pc', 5, 'v', 3, '2026-12-01')"));
    EXPECT_EQ(record(data), LotEnd{});
    ASSERT_TRUE(data.writeLotEnd({LotEndStep::Reading, false, 0}));
    EXPECT_EQ(record(data), (LotEnd{LotEndStep::Reading, false, 0}));
    // Writing this machine's record left the other machine's row at step 5.
    EXPECT_EQ(db->execute("SELECT passo FROM fine_partita WHERE macchina = 'another-pc'")
                  .value_or(-1)
                  .toInt(),
              5);
}

TEST_P(LotEndStore, ARecordThisProgramCannotFollowIsReportedNotGuessed) {
    ASSERT_TRUE(data.writeLotEnd({LotEndStep::Storing, true, 0}));
    // Step 6 lies past the last step and 'x' is a counters value the module does not write; each
    // must make the read fail with "fine partita" in the error.
    for (const char* change : {"UPDATE fine_partita SET passo = 6",
                               "UPDATE fine_partita SET passo = 3, contatori = 'x'"}) {
        ASSERT_TRUE(db->execute(change)) << change;
        EXPECT_FALSE(data.readLotEnd()) << change;
        EXPECT_TRUE(data.lastError().contains("fine partita")) << data.lastError().toStdString();
    }
    // Writes are checked too: step 6 and note -1 are refused.
    EXPECT_FALSE(data.writeLotEnd({LotEndStep(6), true, 0}));
    EXPECT_FALSE(data.writeLotEnd({LotEndStep::Printing, true, -1}));
}

TEST_P(LotEndStore, TheLotsNoteIsStoredWithTheRecordThatNamesIt) {
    ASSERT_TRUE(data.storeNote(lotNote(7, "B7")));
    ASSERT_TRUE(data.writeLotEnd({LotEndStep::Reading, false, 0}));

    // Number 0 in: storeLotNote gives the note the next number after 7, writes it back into first,
    // and the record names 8.
    StoredNote first = lotNote(0, "B8");
    ASSERT_TRUE(data.storeLotNote(first, {LotEndStep::Printing, false, 0}))
        << data.lastError().toStdString();
    EXPECT_EQ(first.num, 8);
    EXPECT_EQ(record(data), (LotEnd{LotEndStep::Printing, false, 8}));
    const std::optional<NoteView> stored = data.findNote(8);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->note.bolla, "B8");
    EXPECT_EQ(stored->note.totals.tot[1][3], 4200);

    // The number the record is given is the caller's guess; the note's own number wins.
    StoredNote second = lotNote(0, "B9");
    ASSERT_TRUE(data.storeLotNote(second, {LotEndStep::Storing, true, 3}));
    EXPECT_EQ(record(data), (LotEnd{LotEndStep::Storing, true, 9}));
}

TEST_P(LotEndStore, WhenTheNoteOrTheRecordFailsNeitherIsKept) {
    ASSERT_TRUE(data.storeNote(lotNote(1, "B1")));
    const LotEnd before{LotEndStep::Storing, true, 0};
    ASSERT_TRUE(data.writeLotEnd(before));

    // Each case must leave no new note: num stays 0 and the highest stays 1, so a note inserted
    // before a refused record is undone. The empty bolla refuses the note, step 9 the record, and
    // the dropped table its write; the unchanged record is only checked while the table exists.
    struct Failure {
        const char* name;
        QString bolla;
        LotEndStep step;
        const char* sabotage; // run past the module before the store
        const char* named;    // in the operator's message
    };
    const Failure failures[] = {
        {"note refused", "", LotEndStep::Printing, nullptr, "bolla"},
        {"record refused after the note went in", "B2", LotEndStep(9), nullptr, "9"},
        {"record table gone", "B2", LotEndStep::Printing, "DROP TABLE fine_partita",
         "fine_partita"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        if (f.sabotage) {
            ASSERT_TRUE(db->execute(f.sabotage));
        }
        StoredNote note = lotNote(0, f.bolla);
        EXPECT_FALSE(data.storeLotNote(note, {f.step, true, 0}));
        EXPECT_TRUE(data.lastError().contains(f.named)) << data.lastError().toStdString();
        EXPECT_EQ(note.num, 0);
        EXPECT_EQ(data.highestNoteNumber(), 1);
        if (!f.sabotage) {
            EXPECT_EQ(record(data), before);
        }
    }
}

// Dropping the table and setting version 2 with data closed makes an archive of the previous
// layout.
TEST_P(LotEndStore, AnArchiveOfThePreviousLayoutReadsIdleAndGetsTheRecordFromAWriter) {
    data.close();
    ASSERT_TRUE(db->execute("DROP TABLE fine_partita"));
    ASSERT_TRUE(db->execute("UPDATE schema_version SET version = 2"));

    TDataModule1 reader;
    ASSERT_TRUE(reader.open(db->alias(), TDataModule1::Access::ReadOnly))
        << reader.lastError().toStdString();
    EXPECT_EQ(reader.schemaVersion(), 2);
    EXPECT_EQ(record(reader), LotEnd{});
    // The read-only reader leaves the version at 2, reads Idle and refuses to write; the
    // read-write open then brings it to kSchemaVersion, and the still-open reader sees its record.
    EXPECT_FALSE(reader.writeLotEnd({LotEndStep::Requested, true, 0}));

    ASSERT_TRUE(data.open(db->alias())) << data.lastError().toStdString();
    EXPECT_EQ(data.schemaVersion(), kSchemaVersion);
    EXPECT_EQ(record(data), LotEnd{});
    ASSERT_TRUE(data.writeLotEnd({LotEndStep::Zeroing, false, 4}));
    EXPECT_EQ(record(reader), (LotEnd{LotEndStep::Zeroing, false, 4}));
}

INSTANTIATE_TEST_SUITE_P(Engines, LotEndStore,
                         testing::Values(DatabaseEngine::Sqlite, DatabaseEngine::Postgres),
                         [](const auto& info) { return engineName(info.param); });

} // namespace
