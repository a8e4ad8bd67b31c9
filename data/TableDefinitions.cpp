/*
 * Builds the five table definitions once, on first use, as function-local statics and hands out
 * references to them. The column order and names set here are the ones that note rows, the totals
 * grid and the schema statements use. The integer and text helpers fill a ColumnDef with the
 * defaults each type needs.
 */
#include "TableDefinitions.h"

namespace {

// Integers have width 0 and are never cut.
ColumnDef integer(const QString& name, bool required = false) {
    return {name, ColumnType::Integer, 0, required, false};
}

ColumnDef text(const QString& name, int width, bool required, bool cut) {
    return {name, ColumnType::Text, width, required, cut};
}

// The program editor's store keeps 45 characters of the description and 3 of the code, and the
// note's store cuts every text to its column; elsewhere a longer text is refused.
TableDef makeProgrammi() {
    // Fields in order: id, name, columns (filled below), primary column, key column, whether the
    // key is unique, and whether the database assigns the primary value.
    TableDef t{TableId::Programmi,
               QStringLiteral("programmi"),
               {},
               QStringLiteral("num"),
               QStringLiteral("codiceprog"),
               true,
               true};
    t.columns << integer(QStringLiteral("num"))
              << text(QStringLiteral("descrizione"), 45, true, true);
    for (int q = 1; q <= 4; ++q) {
        // Quality 1 requires its 16 weights, while the other qualities leave them optional. Only
        // the first three calibre names of quality 1 are required.
        for (int c = 1; c <= 16; ++c)
            t.columns << integer(QStringLiteral("pesocal%1q%2").arg(c).arg(q), q == 1);
        for (int c = 1; c <= 15; ++c)
            t.columns << text(QStringLiteral("nomecal%1q%2").arg(c).arg(q), 10, q == 1 && c <= 3,
                              true);
    }
    t.columns << ColumnDef{QStringLiteral("codiceprog"), ColumnType::FixedText, 3, false, true};
    return t;
}

TableDef makeProduttori() {
    // The producer code is the key but is not unique, so two producers may share a code. Longer
    // texts are refused, not cut.
    TableDef t{TableId::Produttori,
               QStringLiteral("produttori"),
               {},
               QStringLiteral("num"),
               QStringLiteral("codice"),
               false,
               false};
    t.columns << integer(QStringLiteral("num")) << text(QStringLiteral("codice"), 15, false, false)
              << text(QStringLiteral("descrizione"), 45, false, false);
    return t;
}

TableDef makeBolle() {
    // The note number serves as both primary and key column, unique and required, and the database
    // does not assign it.
    TableDef t{TableId::Bolle,
               QStringLiteral("bolle"),
               {},
               QStringLiteral("num"),
               QStringLiteral("num"),
               true,
               false};
    t.columns << integer(QStringLiteral("num"), true)
              << ColumnDef{QStringLiteral("data"), ColumnType::DateTime, 0, true, false}
              << ColumnDef{QStringLiteral("programma"), ColumnType::FixedText, 3, false, true};
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            t.columns << integer(totalColumn(c, q));
    // The note's texts are cut to 15, 18, 5 and 90 characters; only bolla is required.
    t.columns << text(QStringLiteral("bolla"), 15, true, true)
              << text(QStringLiteral("codicebarre"), 18, false, true)
              << text(QStringLiteral("produttore"), 5, false, true)
              << text(QStringLiteral("note"), 90, false, true)
              << integer(QStringLiteral("totpartita")) << integer(QStringLiteral("totq5"));
    return t;
}

TableDef makeTemporary() {
    // Keyed by programma; the two integer columns hold the current program and producer.
    TableDef t{TableId::Temporary,
               QStringLiteral("temporary"),
               {},
               QStringLiteral("programma"),
               QStringLiteral("programma"),
               true,
               false};
    t.columns << integer(QStringLiteral("programma")) << integer(QStringLiteral("produttore"));
    return t;
}

TableDef makeTotaliTemp() {
    // Keyed by tot1q1 as unique, with only that cell required. There is no totpartita column.
    TableDef t{TableId::TotaliTemp,
               QStringLiteral("totali_temp"),
               {},
               QStringLiteral("tot1q1"),
               QStringLiteral("tot1q1"),
               true,
               false};
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            t.columns << integer(totalColumn(c, q), c == 1 && q == 1);
    t.columns << integer(QStringLiteral("totq5"));
    return t;
}

} // namespace

// For example, calibre 7 of quality 3 gives "tot7q3".
QString totalColumn(int calibre, int quality) {
    return QStringLiteral("tot%1q%2").arg(calibre).arg(quality);
}

// The statics are built on the first call, and C++ makes that initialisation happen only once
// across threads. TotaliTemp falls through to the final return, so any id without its own case
// also gets totali_temp.
const TableDef& tableDef(TableId id) {
    static const TableDef programmi = makeProgrammi();
    static const TableDef produttori = makeProduttori();
    static const TableDef bolle = makeBolle();
    static const TableDef temporary = makeTemporary();
    static const TableDef totaliTemp = makeTotaliTemp();
    switch (id) {
    case TableId::Programmi:
        return programmi;
    case TableId::Produttori:
        return produttori;
    case TableId::Bolle:
        return bolle;
    case TableId::Temporary:
        return temporary;
    case TableId::TotaliTemp:
        break;
    }
    return totaliTemp;
}

// Lists the tables in the order of the TableId enum.
const QVector<TableId>& allTables() {
    static const QVector<TableId> tables{TableId::Programmi, TableId::Produttori, TableId::Bolle,
                                         TableId::Temporary, TableId::TotaliTemp};
    return tables;
}

// The pointer points into a static table's columns, so it stays valid for the program's lifetime.
// Names are matched exactly.
const ColumnDef* findColumn(const TableDef& table, const QString& column) {
    for (const ColumnDef& c : table.columns)
        if (c.name == column)
            return &c;
    return nullptr;
}
