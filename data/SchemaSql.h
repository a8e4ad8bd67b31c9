#pragma once

#include "DatabaseAlias.h"
#include "TableDefinitions.h"

#include <QStringList>
#include <array>

// A change of the table layout after the first release: the statement that brings an archive of
// the version before to this version, in place. A new archive is created at the first version
// and goes through every step, so a new archive and an upgraded one end up alike.
struct SchemaStep {
    int version;
    const char* sql;
};

constexpr int kFirstSchemaVersion = 1;
inline constexpr std::array<SchemaStep, 1> kSchemaSteps{{
    // The export selects the notes of a period: without the index it reads the whole archive.
    {2, R"(CREATE INDEX IF NOT EXISTS "bolle_data" ON "bolle" ("data"))"},
}};
// The version of the table layout written by this release; a later release reads it to know
// what to migrate.
constexpr int kSchemaVersion = kSchemaSteps.back().version;

QString quoted(const QString& identifier);
// CREATE statements for the table and its indexes; each leaves an existing one alone.
QStringList createTableStatements(const TableDef& table, DatabaseEngine engine);
QString columnList(const TableDef& table);
