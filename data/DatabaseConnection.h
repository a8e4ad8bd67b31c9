#pragma once

#include "DatabaseAlias.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Opens a named Qt connection to the database of the alias and makes it safe to share: on
// SQLite write-ahead logging, full synchronous commits (a committed note survives a power cut),
// foreign keys and a busy time-out, each checked, and a quick check of every page: a damaged
// archive is refused with what SQLite found. Returns the reason on failure, else empty.
QString openConnection(const QString& connectionName, const DatabaseAlias& alias, bool readOnly);

QString sqlErrorText(const QSqlError& error);

// Starts a transaction; a SQLite writer takes the write lock at once so that a later write in
// the same transaction cannot fail on another process's commit.
bool beginTransaction(QSqlDatabase& db, DatabaseEngine engine, bool write, QString* error);
