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
    // PostgreSQL's statement where its types differ from SQLite's; null when it is the same.
    const char* postgresSql = nullptr;
};

constexpr int kFirstSchemaVersion = 1;
inline constexpr std::array<SchemaStep, 2> kSchemaSteps{{
    // The export selects the notes of a period: without the index it reads the whole archive.
    {2, R"(CREATE INDEX IF NOT EXISTS "bolle_data" ON "bolle" ("data"))"},
    // Where the end of a lot has got to, so that a restart goes on from there, one row per
    // machine (`macchina`, the PC's host name: several machines may share a server): `passo` is
    // the step (LotEndStep), `contatori` the letter the lot's totals are read with ("v" the lot's
    // counters, "V" the running ones), `num_bolla` the note stored for the lot (0 until then),
    // the lot data the note is to carry, and `modificato` when the row last changed.
    {3,
     R"(CREATE TABLE IF NOT EXISTS "fine_partita" ("macchina" TEXT NOT NULL PRIMARY KEY, )"
     R"("passo" INTEGER NOT NULL, "contatori" TEXT NOT NULL, )"
     R"("num_bolla" INTEGER NOT NULL DEFAULT 0, "bolla" TEXT, "produttore" TEXT, )"
     R"("nome_produttore" TEXT, "note" TEXT, "totpartita" TEXT, "codicebarre" TEXT, )"
     R"("modificato" TEXT NOT NULL))",
     R"(CREATE TABLE IF NOT EXISTS "fine_partita" ("macchina" varchar(64) NOT NULL PRIMARY KEY, )"
     R"("passo" integer NOT NULL, "contatori" char(1) NOT NULL, )"
     R"("num_bolla" integer NOT NULL DEFAULT 0, "bolla" text, "produttore" text, )"
     R"("nome_produttore" text, "note" text, "totpartita" text, "codicebarre" text, )"
     R"("modificato" timestamptz NOT NULL))"},
}};
// The version of the table layout written by this release; a later release reads it to know
// what to migrate.
constexpr int kSchemaVersion = kSchemaSteps.back().version;

// The statement of the step on the engine.
QString stepSql(const SchemaStep& step, DatabaseEngine engine);

QString quoted(const QString& identifier);
// CREATE statements for the table and its indexes; each leaves an existing one alone.
QStringList createTableStatements(const TableDef& table, DatabaseEngine engine);
QString columnList(const TableDef& table);
