#pragma once

#include "DatabaseAlias.h"
#include "TableDefinitions.h"

#include <QStringList>

// The version of the table layout written by this release; a later release reads it to know
// what to migrate.
constexpr int kSchemaVersion = 1;

QString quoted(const QString& identifier);
// CREATE statements for the table and its indexes; each leaves an existing one alone.
QStringList createTableStatements(const TableDef& table, DatabaseEngine engine);
QString columnList(const TableDef& table);
