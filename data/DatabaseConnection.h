#pragma once

#include "DatabaseAlias.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// Whether opening an SQLite archive reads every page to find damage first. Start-up runs that
// check on a thread of its own beforehand (archiveDamage) and opens without it.
enum class PageCheck { OnOpen, Done };

// Opens a named Qt connection to the database of the alias and makes it safe to share: on
// SQLite write-ahead logging, full synchronous commits (a committed note survives a power cut),
// foreign keys and a busy time-out, each checked, and a quick check of every page: a damaged
// archive is refused with what SQLite found. Returns the reason on failure, else empty.
QString openConnection(const QString& connectionName, const DatabaseAlias& alias, bool readOnly,
                       PageCheck check = PageCheck::OnOpen);

// What SQLite's quick check finds wrong in the archive of the alias, empty when it is sound, is
// not SQLite, or does not exist yet. Opens a connection of its own for the check, so it may run
// on any thread.
QString archiveDamage(const DatabaseAlias& alias);

QString sqlErrorText(const QSqlError& error);

// Starts a transaction; a SQLite writer takes the write lock at once so that a later write in
// the same transaction cannot fail on another process's commit.
bool beginTransaction(QSqlDatabase& db, DatabaseEngine engine, bool write, QString* error);
