/*
 * Carries out the archive's SQL over one named Qt connection per DataSession. Every operation runs
 * inside inTransaction, so a body that returns false rolls back and leaves its message in error.
 * Statements are assembled from the table definitions through selectAll, inIndexOrder and
 * keyColumnOf, and executed by run, which prepares and binds only when values are given and
 * records the engine's error code. Row values pass through toColumnValue on the way in and
 * fromColumnValue on the way out, and note and snapshot rows gain their calculated fields in
 * readRow. The lot-end record is kept per machine, keyed by host name, and createSchema and
 * readVersion manage the schema_version table that decides which layout steps run.
 */
#include "DataSession.h"

#include "ColumnValues.h"
#include "NoteFields.h"
#include "NoteRows.h"
#include "SchemaSql.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSysInfo>

namespace {

QString tr(const char* text) {
    return DataSession::translate(text);
}

// Each session gets its own Qt connection name, such as orvdata-0 then orvdata-1; the atomic
// counter keeps the names distinct even when sessions are created concurrently.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("orvdata-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

QString selectAll(const TableDef& table) {
    return QStringLiteral("SELECT %1 FROM %2").arg(columnList(table), quoted(table.name));
}

QString inIndexOrder(const TableDef& table) {
    // Orders by the lookup column, then by the primary column when the two differ, so rows that
    // share a key always come back in the same order.
    QString order = QStringLiteral(" ORDER BY ") + quoted(table.keyColumn);
    if (table.keyColumn != table.primaryColumn)
        order += QLatin1Char(',') + quoted(table.primaryColumn);
    return order;
}

const ColumnDef& keyColumnOf(const TableDef& table) {
    // Precondition: the table's keyColumn names one of its own columns, because findColumn's
    // result is dereferenced without a check.
    return *findColumn(table, table.keyColumn);
}

DataSession::DataSession()
    : connectionName(nextConnectionName()) {}

QString DataSession::translate(const char* text) {
    return QCoreApplication::translate("TDataModule1", text);
}

bool DataSession::fail(const QString& message) {
    error = message;
    return false;
}

bool DataSession::failDatabase(const QString& reason) {
    return fail(tr("Errore del database %1: %2").arg(kAliasName, reason));
}

// Returns true so that it can sit in run's && chain between prepare and exec.
bool DataSession::bindAll(QSqlQuery& q, const QVariantList& values) {
    for (const QVariant& v : values)
        q.addBindValue(v);
    return true;
}

bool DataSession::run(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    // Forward-only lets the driver stream the result; callers only step through it with next().
    q.setForwardOnly(true);
    // PostgreSQL cannot prepare schema statements; those carry no values anyway.
    const bool ran =
        values.isEmpty() ? q.exec(sql) : (q.prepare(sql) && bindAll(q, values) && q.exec());
    if (!ran) {
        // failedCode is stored so callers can react to a specific engine code; inTransaction
        // clears it at the start of each operation.
        failedCode = q.lastError().nativeErrorCode();
        return failDatabase(sqlErrorText(q.lastError()));
    }
    return true;
}

bool DataSession::exists(QSqlDatabase& database, const QString& tableName, bool* found) {
    QSqlQuery q(database);
    // Checks the engine's catalogue: sqlite_master on SQLite, information_schema for the current
    // schema on PostgreSQL. The table name is bound, not spliced into the text.
    const QString sql =
        alias.engine == DatabaseEngine::Sqlite
            ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?")
            : QStringLiteral("SELECT 1 FROM information_schema.tables "
                             "WHERE table_schema = current_schema() AND table_name = ?");
    if (!run(q, sql, {tableName}))
        return false;
    *found = q.next();
    return true;
}

Row DataSession::readRow(const TableDef& table, const QSqlQuery& q, bool withCalculated) const {
    Row row;
    // Values are read by index, so this depends on the query selecting the columns in
    // table-definition order, as selectAll does.
    for (int i = 0; i < table.columns.size(); ++i)
        row.insert(table.columns[i].name, fromColumnValue(table.columns[i], q.value(i)));
    if (!withCalculated)
        return row;
    // Calculated fields are derived from the totals of the row just read and added under their own
    // names; they are never read from the database.
    if (table.id == TableId::Bolle)
        addNoteFieldsByName(computeNoteFields(totalsFromRow(row)), row);
    else if (table.id == TableId::TotaliTemp)
        addSnapshotFieldsByName(computeSnapshotFields(totalsFromRow(row)), row);
    return row;
}

bool DataSession::selectRange(const TableDef& table, const QString& from, const QString& to,
                              bool withCalculated, QVector<Row>& rows) {
    // Both ends are converted the way the key column would store them, so on SQLite a date-time
    // key is compared in the same fixed text form it is stored in.
    const ColumnValue low = toColumnValue(table, keyColumnOf(table), from, alias.engine);
    const ColumnValue high = toColumnValue(table, keyColumnOf(table), to, alias.engine);
    // An end that cannot be converted, or is blank, means nothing can match: the method returns
    // true without opening a transaction or touching rows.
    if (!low.error.isEmpty() || !high.error.isEmpty() || low.bound.isNull() || high.bound.isNull())
        return true;
    return selectRows(table,
                      QStringLiteral(" WHERE %1 >= ? AND %1 <= ?").arg(quoted(table.keyColumn)),
                      {low.bound, high.bound}, withCalculated, rows);
}

bool DataSession::selectRows(const TableDef& table, const QString& where,
                             const QVariantList& values, bool withCalculated, QVector<Row>& rows) {
    // Rows are appended to whatever rows already holds; a missing table adds none and still
    // succeeds.
    return withTable(false, table.name, [&](QSqlDatabase& database) {
        QSqlQuery q(database);
        if (!run(q, selectAll(table) + where + inIndexOrder(table), values))
            return false;
        while (q.next())
            rows.push_back(readRow(table, q, withCalculated));
        return true;
    });
}

bool DataSession::prepareValues(const TableDef& table, const Row& values, bool inserting,
                                QStringList& columns, QVariantList& bound) {
    // QVariantMap iterates in key order, and columns and bound are filled together, so they stay
    // paired index for index; the first failure stops with its own message.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const ColumnDef* column = findColumn(table, it.key());
        if (!column)
            return fail(tr("Tabella %1: il campo %2 non esiste").arg(table.name, it.key()));
        // A primary key assigned by the database can be neither inserted nor updated by callers.
        if (table.primaryAssignedByDatabase && column->name == table.primaryColumn)
            return fail(tr("Tabella %1: il campo %2 è assegnato dal database")
                            .arg(table.name, column->name));
        const ColumnValue value = toColumnValue(table, *column, it.value(), alias.engine);
        if (!value.error.isEmpty())
            return fail(value.error);
        columns << quoted(column->name);
        bound << value.bound;
    }
    // This check runs only on insert, because an update leaves unnamed columns as they are.
    // Required columns that are named but empty were already refused by toColumnValue.
    if (inserting) {
        for (const ColumnDef& column : table.columns)
            if (column.required && !values.contains(column.name))
                return fail(requiredError(table, column));
    }
    return true;
}

bool DataSession::findPrimary(QSqlDatabase& database, const TableDef& table, const QVariant& key,
                              QVariant* primary) {
    QSqlQuery q(database);
    // The first match in index order is taken, so among duplicate keys the row with the lowest
    // primary value wins.
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
            .arg(quoted(table.primaryColumn), quoted(table.name), quoted(table.keyColumn)) +
        inIndexOrder(table) + QStringLiteral(" LIMIT 1");
    if (!run(q, sql, {key}))
        return false;
    *primary = q.next() ? q.value(0) : QVariant();
    return true;
}

bool DataSession::update(QSqlDatabase& database, const TableDef& table, const Row& values,
                         const QVariant& primary) {
    QStringList columns;
    QVariantList bound;
    if (!prepareValues(table, values, false, columns, bound))
        return false;
    // An empty values map succeeds without issuing any statement.
    if (columns.isEmpty())
        return true;
    QSqlQuery q(database);
    // The primary value goes last, to fill the final ? of the WHERE clause.
    bound << primary;
    // Joining with " = ?, " and appending the final " = ?" gives, for columns a and b, SET a = ?,
    // b = ?.
    return run(q,
               QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                   .arg(quoted(table.name), columns.join(QStringLiteral(" = ?, ")),
                        quoted(table.primaryColumn)),
               bound);
}

bool DataSession::insert(QSqlDatabase& database, const TableDef& table, const Row& values) {
    QStringList columns;
    QVariantList bound;
    if (!prepareValues(table, values, true, columns, bound))
        return false;
    // One placeholder per column, so three columns give VALUES (?,?,?).
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(database);
    return run(
        q,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table.name), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        bound);
}

bool DataSession::deleteAll(QSqlDatabase& database, const TableDef& table) {
    QSqlQuery q(database);
    return run(q, QStringLiteral("DELETE FROM %1").arg(quoted(table.name)));
}

bool DataSession::highestNoteNumber(QSqlDatabase& database, int* highest) {
    QSqlQuery q(database);
    // max over an empty table returns one row holding NULL, which toInt turns into 0; the next()
    // check covers the case of no row at all.
    if (!run(q, QStringLiteral("SELECT max(num) FROM bolle")))
        return false;
    *highest = q.next() ? q.value(0).toInt() : 0;
    return true;
}

namespace {

// Stored in the contatori column; the two values differ only in case, and the comparisons below
// are exact and case-sensitive.
const QString kLotCounters = QStringLiteral("v");
const QString kRunningCounters = QStringLiteral("V");

bool knownStep(int step) {
    // Accepts 0 through 5, which is the full range of LotEndStep.
    return step >= int(LotEndStep::Idle) && step <= int(LotEndStep::Zeroing);
}

// Used as the row key by both readLotEnd and writeLotEnd, so each machine only ever sees and
// replaces its own lot-end record.
QString machineName() {
    // The host name tells the machine from the others that share a server; the column takes 64.
    return QSysInfo::machineHostName().left(64);
}

} // namespace

bool DataSession::readLotEnd(QSqlDatabase& database, LotEnd* lotEnd) {
    QSqlQuery q(database);
    if (!run(q,
             QStringLiteral("SELECT passo, contatori, num_bolla, bolla, produttore, "
                            "nome_produttore, note, totpartita, codicebarre FROM %1 "
                            "WHERE macchina = ?")
                 .arg(quoted(kLotEndTable)),
             {machineName()}))
        return false;
    *lotEnd = LotEnd{};
    // *lotEnd was reset just above, so no row, or a failure further on, leaves a default Idle
    // record instead of stale fields.
    if (!q.next())
        return true;
    // Read as a plain int and string first, so an unknown value can be named in the message before
    // any cast to LotEndStep.
    const int step = q.value(0).toInt();
    const QString counters = q.value(1).toString();
    // A row this release cannot follow is reported rather than read as some other step: going
    // on from the wrong step could store a lot's note twice or zero counters not yet read.
    if (!knownStep(step) || (counters != kLotCounters && counters != kRunningCounters))
        return fail(tr("La fine partita registrata nell'archivio (passo %1, contatori \"%2\") non "
                       "è leggibile da questo programma")
                        .arg(step)
                        .arg(counters));
    *lotEnd = {LotEndStep(step),
               counters == kLotCounters,
               q.value(2).toInt(),
               {q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                q.value(6).toString(), q.value(7).toString(), q.value(8).toString()}};
    return true;
}

bool DataSession::writeLotEnd(QSqlDatabase& database, const LotEnd& lotEnd) {
    // Checked before writing so that readLotEnd can always read back what is stored here; a note
    // of 0 means no note has been stored yet.
    if (!knownStep(int(lotEnd.step)) || lotEnd.note < 0)
        return fail(tr("Fine partita: passo %1 o bolla %2 non validi")
                        .arg(int(lotEnd.step))
                        .arg(lotEnd.note));
    // An upsert rather than delete and insert: two PostgreSQL sessions writing the first row at
    // once would otherwise both insert it.
    QSqlQuery q(database);
    const LotEndData& lot = lotEnd.lot;
    // ON CONFLICT (macchina) relies on a unique constraint on macchina, and excluded refers to the
    // row whose insert conflicted. modificato gets the current time through boundDateTime, which
    // makes it text on SQLite.
    return run(q,
               QStringLiteral("INSERT INTO %1 (macchina, passo, contatori, num_bolla, bolla, "
                              "produttore, nome_produttore, note, totpartita, codicebarre, "
                              "modificato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                              "ON CONFLICT (macchina) DO UPDATE SET "
                              "passo = excluded.passo, contatori = excluded.contatori, "
                              "num_bolla = excluded.num_bolla, bolla = excluded.bolla, "
                              "produttore = excluded.produttore, "
                              "nome_produttore = excluded.nome_produttore, note = excluded.note, "
                              "totpartita = excluded.totpartita, "
                              "codicebarre = excluded.codicebarre, "
                              "modificato = excluded.modificato")
                   .arg(quoted(kLotEndTable)),
               {machineName(), int(lotEnd.step),
                lotEnd.lotCounters ? kLotCounters : kRunningCounters, lotEnd.note, lot.number,
                lot.producerCode, lot.producerName, lot.note, lot.lotTotal, lot.barcode,
                boundDateTime(QDateTime::currentDateTime(), alias.engine)});
}

bool DataSession::createSchema() {
    // Runs as a write transaction, so a read-only session is refused before any statement is
    // issued.
    return inTransaction(true, [&](QSqlDatabase& database) {
        for (TableId id : allTables())
            for (const QString& sql : createTableStatements(tableDef(id), alias.engine)) {
                // A fresh query for each statement of each table, in the order allTables gives.
                QSqlQuery q(database);
                if (!run(q, sql))
                    return false;
            }
        QSqlQuery q(database);
        // The INSERT ... WHERE NOT EXISTS adds a row only to an empty table, so a new archive
        // starts at kFirstSchemaVersion and an existing one keeps its recorded number.
        if (!run(q, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version "
                                   "(version integer NOT NULL)")) ||
            !run(q,
                 QStringLiteral("INSERT INTO schema_version (version) SELECT ? WHERE "
                                "NOT EXISTS (SELECT 1 FROM schema_version)"),
                 {kFirstSchemaVersion}) ||
            !run(q, QStringLiteral("SELECT max(version) FROM schema_version")))
            return false;
        // If no row is read back, the first version is assumed.
        const int recorded = q.next() ? q.value(0).toInt() : kFirstSchemaVersion;
        // A later release's archive is left as it is; readVersion refuses it.
        if (recorded >= kSchemaVersion)
            return true;
        for (const SchemaStep& step : kSchemaSteps) {
            QSqlQuery stepQuery(database);
            // Only steps newer than the recorded version run; a recorded 2 runs steps 3 and up.
            // Steps run in kSchemaSteps order, and any failure rolls back these steps together
            // with the table creation.
            if (step.version > recorded && !run(stepQuery, stepSql(step, alias.engine)))
                return false;
        }
        QSqlQuery update(database);
        // Updates every row of schema_version, which the seeding above keeps to one.
        return run(update, QStringLiteral("UPDATE schema_version SET version = ?"),
                   {kSchemaVersion});
    });
}

bool DataSession::readVersion() {
    // A reader may come first to an archive nobody has written yet: it finds no tables.
    version = 0;
    // A missing schema_version table leaves version at 0 and succeeds. Being a read, this also
    // works on a read-only session.
    return withTable(false, QStringLiteral("schema_version"), [&](QSqlDatabase& database) {
        QSqlQuery q(database);
        if (!run(q, QStringLiteral("SELECT max(version) FROM schema_version")))
            return false;
        version = q.next() ? q.value(0).toInt() : 0;
        // An equal or lower version passes; only a higher one is refused.
        if (version > kSchemaVersion)
            return fail(tr("l'archivio ha la versione %1, più recente di questo programma (%2)")
                            .arg(version)
                            .arg(kSchemaVersion));
        return true;
    });
}
