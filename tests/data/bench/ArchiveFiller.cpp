/*
 * Fills a SQLite archive for benchmarks. It first opens the data module once on the file, then
 * writes through a direct connection of its own inside a single transaction. BulkInsert prepares
 * one positional INSERT per table and converts each value with toColumnValue as for SQLite, so the
 * stored form matches what the module writes. Producers go in first, then programs, then notes,
 * and the first failing insert stops the fill and its error is returned.
 */
#include "ArchiveFiller.h"

#include "ColumnValues.h"
#include "NoteRows.h"
#include "SchemaSql.h"
#include "databaseacc.h"
#include "writer/ExpectedNote.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Inserts one row through a prepared statement, each value converted as the module would.
class BulkInsert {
public:
    // def_ is a reference, so what tableDef returns must outlive this object.
    BulkInsert(QSqlDatabase& db, TableId table)
        : def_(tableDef(table))
        , query_(db) {
        // There is one placeholder per column, in the table definition's order, matching both
        // columnList and the positional binds in insert.
        QStringList marks;
        for (int i = 0; i < def_.columns.size(); ++i)
            marks << QStringLiteral("?");
        query_.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quoted(def_.name), columnList(def_), marks.join(',')));
    }

    QString insert(const Row& row) {
        for (int i = 0; i < def_.columns.size(); ++i) {
            const ColumnDef& c = def_.columns[i];
            // Every column is bound anew on each call, so no value carries over from the previous
            // row.
            query_.bindValue(
                i, toColumnValue(def_, c, row.value(c.name), DatabaseEngine::Sqlite).bound);
        }
        // The prepared query is reused for every row. The result is empty on success, or the
        // driver's error text.
        return query_.exec() ? QString() : query_.lastError().text();
    }

private:
    const TableDef& def_;
    QSqlQuery query_;
};

Row programRow(int code) {
    // The code is padded to two digits, so 7 becomes "07". Each of q1 to q4 gets thresholds from
    // 50 up to 200, plus fifteen names.
    Row row{{"codiceprog", QString::number(code).rightJustified(2, '0')},
            {"descrizione", QStringLiteral("Programma %1").arg(code)}};
    for (int q = 1; q <= 4; ++q) {
        for (int c = 1; c <= 16; ++c)
            row.insert(QStringLiteral("pesocal%1q%2").arg(c).arg(q), 40 + 10 * c);
        for (int c = 1; c <= 15; ++c)
            row.insert(QStringLiteral("nomecal%1q%2").arg(c).arg(q), QStringLiteral("C%1").arg(c));
    }
    return row;
}

QString fillTables(QSqlDatabase& db, int producers, int programs, int notes, int notesPerDay) {
    BulkInsert producerRows(db, TableId::Produttori);
    for (int p = 1; p <= producers; ++p) {
        const QString error =
            producerRows.insert({{"num", p},
                                 {"codice", QString::number(p)},
                                 {"descrizione", QStringLiteral("Azienda %1").arg(p)}});
        if (!error.isEmpty())
            return error;
    }
    BulkInsert programRows(db, TableId::Programmi);
    for (int p = 1; p <= programs; ++p) {
        Row row = programRow(p);
        // num is added to the row separately from the program's other columns.
        row.insert("num", p);
        const QString error = programRows.insert(row);
        if (!error.isEmpty())
            return error;
    }
    BulkInsert noteRows(db, TableId::Bolle);
    for (int n = 1; n <= notes; ++n) {
        StoredNote note = expectedNote(n);
        // This replaces expectedNote's date. With notesPerDay at 50, note 51 falls on 2 January at
        // 06:00, since (51-1)/50 is 1 and (51-1)%50 is 0, and note 52 falls at 06:01.
        note.data =
            QDateTime(dayOfNote(n, notesPerDay), QTime(6, 0)).addSecs(60 * ((n - 1) % notesPerDay));
        const QString error = noteRows.insert(rowFromNote(note));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace

QString fillArchive(const QString& file, int producers, int programs, int notes, int notesPerDay) {
    {
        DatabaseAlias alias;
        alias.sqliteFile = file;
        // The module's scope ends before the direct connection opens, so the two never hold the
        // file at once.
        TDataModule1 creator;
        if (!creator.open(alias))
            return creator.lastError();
    }
    const QString name = QStringLiteral("orv-bench-fill");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        // When open fails, no transaction is attempted, and the error comes from lastError.
        if (!db.open() || !db.transaction())
            error = db.lastError().text();
        if (error.isEmpty())
            error = fillTables(db, producers, programs, notes, notesPerDay);
        // Commit is reached only after every row has been inserted.
        if (error.isEmpty() && !db.commit())
            error = db.lastError().text();
    }
    // This is outside the block, so no handle to the connection is left.
    QSqlDatabase::removeDatabase(name);
    return error;
}
