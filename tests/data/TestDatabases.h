#pragma once

#include "DatabaseAlias.h"
#include "databaseacc.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

// A fresh, empty database of the engine for one test: a file in a temporary folder for SQLite,
// a database of its own on the throwaway server of the test run for PostgreSQL.
class TestDatabase {
public:
    explicit TestDatabase(DatabaseEngine engine);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // Empty when the database is ready; otherwise why the test must be skipped.
    QString unavailable() const { return unavailable_; }
    const DatabaseAlias& alias() const { return alias_; }
    QString folder() const { return folder_.path(); }

    // Runs one statement on a connection of its own, past the data module: the first value of
    // its first row (null when it returns none), or nothing when it fails.
    std::optional<QVariant> execute(const QString& sql) const;

private:
    DatabaseAlias alias_;
    QTemporaryDir folder_;
    QString unavailable_;
};

// A program row of the tests: Q1's sixteen thresholds from 60 by 10, calibres 1 to 3 named C1 to
// C3.
Row testProgramRow(const QString& description);

const char* engineName(DatabaseEngine engine);
inline void PrintTo(DatabaseEngine engine, std::ostream* os) {
    *os << engineName(engine);
}

// A test run on each engine with a data module open on a fresh database of its own; skipped
// where the engine is not available.
class ArchiveOnEachEngine : public testing::TestWithParam<DatabaseEngine> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDatabase>(GetParam());
        if (!db->unavailable().isEmpty())
            GTEST_SKIP() << db->unavailable().toStdString();
        ASSERT_TRUE(data.open(db->alias())) << data.lastError().toStdString();
    }

    std::unique_ptr<TestDatabase> db;
    TDataModule1 data;
};
