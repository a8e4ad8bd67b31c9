#pragma once

#include <QString>
#include <QVector>

// The five tables of the archive, defined once here for both programs and both engines.

enum class ColumnType { Integer, Text, FixedText, DateTime };

struct ColumnDef {
    QString name;
    ColumnType type = ColumnType::Integer;
    int width = 0;           // characters, for the text types
    bool required = false;   // refuses NULL and the empty text
    bool cutToWidth = false; // a longer text is cut rather than refused
};

enum class TableId { Programmi, Produttori, Bolle, Temporary, TotaliTemp };

struct TableDef {
    TableId id;
    QString name;
    QVector<ColumnDef> columns;
    QString primaryColumn; // unique index "PRIMARY"
    QString keyColumn;     // the index lookups, lists and ranges go by
    bool keyUnique = false;
    bool primaryAssignedByDatabase = false; // `num` of `programmi`
};

const TableDef& tableDef(TableId id);
const QVector<TableId>& allTables();
// nullptr when the table has no such column.
const ColumnDef* findColumn(const TableDef& table, const QString& column);

// Column names of the totals grid: calibre c (1..15) of quality q (1..4).
QString totalColumn(int calibre, int quality);
