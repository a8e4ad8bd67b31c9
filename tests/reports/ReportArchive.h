#pragma once

#include "DataRecords.h"
#include "TestDatabases.h"
#include "databaseacc.h"

#include <QString>
#include <gtest/gtest.h>

// Stores program code: threshold t of quality q is q*100 + t, calibre c of quality q is named
// C<c>Q<q>; so calibre 15 of quality 1 spans 115-116.
inline void storeTestProgram(TDataModule1& data, const QString& code, const QString& description) {
    Row row{{QStringLiteral("descrizione"), description}};
    for (int q = 1; q <= 4; ++q) {
        for (int t = 1; t <= 16; ++t)
            row.insert(QStringLiteral("pesocal%1q%2").arg(t).arg(q), q * 100 + t);
        for (int c = 1; c <= 15; ++c)
            row.insert(QStringLiteral("nomecal%1q%2").arg(c).arg(q),
                       QStringLiteral("C%1Q%2").arg(c).arg(q));
    }
    ASSERT_TRUE(data.storeRow(TableId::Programmi, code, row)) << data.lastError().toStdString();
}

// Note num of the program with 1 g in each of calibres 1 to 3 of quality 1: each 33.33 %.
inline StoredNote testNote(int num, int lotTotal = 0,
                           const QString& program = QStringLiteral("05")) {
    StoredNote note;
    note.num = num;
    note.data = QDateTime(QDate(2026, 3, 2), QTime(10, 30));
    note.programma = program;
    note.bolla = QStringLiteral("N%1").arg(num);
    note.produttore = QStringLiteral("7");
    for (int c = 0; c < 3; ++c)
        note.totals.tot[0][c] = 1;
    note.totals.totpartita = lotTotal;
    return note;
}

// An SQLite archive for report tests, with the programs and notes they print.
class ReportArchive {
public:
    ReportArchive() {
        EXPECT_TRUE(db.unavailable().isEmpty()) << db.unavailable().toStdString();
        EXPECT_TRUE(data.open(db.alias())) << data.lastError().toStdString();
    }

    void storeProgram(const QString& code, const QString& description) {
        storeTestProgram(data, code, description);
    }
    static StoredNote note(int num, int lotTotal = 0,
                           const QString& program = QStringLiteral("05")) {
        return testNote(num, lotTotal, program);
    }
    void store(const StoredNote& note) {
        ASSERT_TRUE(data.storeNote(note)) << data.lastError().toStdString();
    }

    TestDatabase db{DatabaseEngine::Sqlite};
    TDataModule1 data;
};
