#pragma once

#include "DataRecords.h"
#include "DatabaseAlias.h"
#include "DatabaseConnection.h"
#include "TableDefinitions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// Statement parts every operation uses: all columns of the table, its index order, and the
// column of its lookup index.
QString selectAll(const TableDef& table);
QString inIndexOrder(const TableDef& table);
const ColumnDef& keyColumnOf(const TableDef& table);

// The connection of one data module and the statements its operations are built from. Each
// failure leaves its reason, worded for the operator, in `error`.
struct DataSession {
    QString connectionName;
    DatabaseAlias alias;
    bool readOnly = false;
    bool open = false;
    int version = 0;
    QString error;
    // The engine's code for the statement that failed last in this operation (PostgreSQL's
    // SQLSTATE, SQLite's extended result code); empty when none did.
    QString failedCode;

    DataSession();

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }

    bool fail(const QString& message);

    bool failDatabase(const QString& reason);

    static bool bindAll(QSqlQuery& q, const QVariantList& values);

    bool run(QSqlQuery& q, const QString& sql, const QVariantList& values = {});

    bool exists(QSqlDatabase& database, const QString& tableName, bool* found);

    Row readRow(const TableDef& table, const QSqlQuery& q, bool withCalculated) const;

    // The rows the condition (" WHERE ...", or empty for all) picks, in index order. A missing
    // table has no rows.
    bool selectRows(const TableDef& table, const QString& where, const QVariantList& values,
                    bool withCalculated, QVector<Row>& rows);

    // Rows whose key lies in the range; a key that cannot be a value of the key column matches
    // nothing. A missing table has no rows.
    bool selectRange(const TableDef& table, const QString& from, const QString& to,
                     bool withCalculated, QVector<Row>& rows);

    // Checks and converts every value; on insert also every required column the values lack.
    bool prepareValues(const TableDef& table, const Row& values, bool inserting,
                       QStringList& columns, QVariantList& bound);

    // The primary key of the first row with this key in index order; null when there is none.
    bool findPrimary(QSqlDatabase& database, const TableDef& table, const QVariant& key,
                     QVariant* primary);

    // Assigns the given columns of one row; the others keep their values.
    bool update(QSqlDatabase& database, const TableDef& table, const Row& values,
                const QVariant& primary);

    bool insert(QSqlDatabase& database, const TableDef& table, const Row& values);

    bool deleteAll(QSqlDatabase& database, const TableDef& table);

    // The highest `num` of `bolle`, 0 when it has no row.
    bool highestNoteNumber(QSqlDatabase& database, int* highest);

    // The lot-end record into *lotEnd; Idle when the table has no row.
    bool readLotEnd(QSqlDatabase& database, LotEnd* lotEnd);
    // Replaces the lot-end record, stamped with the time of the change.
    bool writeLotEnd(QSqlDatabase& database, const LotEnd& lotEnd);

    // Creates the tables that are missing and runs the layout steps the archive has not had yet,
    // all in one transaction.
    bool createSchema();
    // Refuses an archive written by a later release, whose layout this one does not know.
    bool readVersion();

    // One operation, one transaction: everything the body did is committed, or nothing is.
    template <class Body> bool inTransaction(bool write, Body&& body) {
        error.clear();
        failedCode.clear();
        if (!open)
            return fail(translate("Il database %1 non è aperto").arg(kAliasName));
        if (write && readOnly)
            return fail(translate("Il database %1 è aperto in sola lettura").arg(kAliasName));
        QSqlDatabase database = db();
        QString problem;
        if (!beginTransaction(database, alias.engine, write, &problem))
            return failDatabase(problem);
        if (!body(database)) {
            database.rollback();
            return false;
        }
        if (!database.commit()) {
            problem = sqlErrorText(database.lastError());
            database.rollback();
            return failDatabase(problem);
        }
        return true;
    }

    // A missing table is no failure: the operation finds nothing in it and leaves it alone, so
    // the body runs only when the table is there.
    template <class Body> bool withTable(bool write, const QString& tableName, Body&& body) {
        return inTransaction(write, [&](QSqlDatabase& database) {
            bool found = false;
            return exists(database, tableName, &found) && (!found || body(database));
        });
    }

    static QString translate(const char* text);
};

// The table of the lot-end record; it stays out of the table definitions, which are what the
// editors, reports and export go through.
inline const QString kLotEndTable = QStringLiteral("fine_partita");
