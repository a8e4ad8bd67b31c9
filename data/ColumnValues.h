#pragma once

#include "DatabaseAlias.h"
#include "TableDefinitions.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// Turns a caller's value into what the column holds on the engine, or says, naming the table
// and column, why it cannot be stored.
struct ColumnValue {
    QVariant bound; // null for an empty value
    QString error;
};

ColumnValue toColumnValue(const TableDef& table, const ColumnDef& column, const QVariant& value,
                          DatabaseEngine engine);
// A valid date-time as the engine's date-time columns hold it.
QVariant boundDateTime(const QDateTime& when, DatabaseEngine engine);
// Empty where a value is required: the refusal, naming the table and column.
QString requiredError(const TableDef& table, const ColumnDef& column);

// A value read back from the column, in the caller's terms: integers as int, texts without the
// padding of fixed columns, date-times as local QDateTime; a missing value stays null.
QVariant fromColumnValue(const ColumnDef& column, const QVariant& raw);

// The local date and time of day of a stored date-time, without building a QDateTime (which
// costs a time-zone lookup each).
struct WallClock {
    QDate date;
    QTime time;
};
WallClock wallClockOf(const QVariant& raw);
