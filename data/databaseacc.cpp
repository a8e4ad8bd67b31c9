#include "databaseacc.h"

#include "ColumnValues.h"
#include "DatabaseConnection.h"
#include "NoteRows.h"
#include "SchemaSql.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QVariantList>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TDataModule1", text);
}

QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("orvdata-%1").arg(counter.fetchAndAddRelaxed(1));
}

QString selectAll(const TableDef& table) {
    return QStringLiteral("SELECT %1 FROM %2").arg(columnList(table), quoted(table.name));
}

QString inIndexOrder(const TableDef& table) {
    QString order = QStringLiteral(" ORDER BY ") + quoted(table.keyColumn);
    if (table.keyColumn != table.primaryColumn)
        order += QLatin1Char(',') + quoted(table.primaryColumn);
    return order;
}

const ColumnDef& keyColumnOf(const TableDef& table) {
    return *findColumn(table, table.keyColumn);
}

} // namespace

struct TDataModule1::Impl {
    QString connectionName = nextConnectionName();
    DatabaseAlias alias;
    bool readOnly = false;
    bool open = false;
    int version = 0;
    QString error;

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName, false); }

    bool fail(const QString& message) {
        error = message;
        return false;
    }

    bool failDatabase(const QString& reason) {
        return fail(tr("Errore del database %1: %2").arg(kAliasName, reason));
    }

    static bool bindAll(QSqlQuery& q, const QVariantList& values) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        return true;
    }

    bool run(QSqlQuery& q, const QString& sql, const QVariantList& values = {}) {
        q.setForwardOnly(true);
        // PostgreSQL cannot prepare schema statements; those carry no values anyway.
        const bool ran =
            values.isEmpty() ? q.exec(sql) : (q.prepare(sql) && bindAll(q, values) && q.exec());
        if (!ran)
            return failDatabase(sqlErrorText(q.lastError()));
        return true;
    }

    // One operation, one transaction: everything the body did is committed, or nothing is.
    template <class Body> bool inTransaction(bool write, Body&& body) {
        error.clear();
        if (!open)
            return fail(tr("Il database %1 non è aperto").arg(kAliasName));
        if (write && readOnly)
            return fail(tr("Il database %1 è aperto in sola lettura").arg(kAliasName));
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

    bool exists(QSqlDatabase& database, const QString& tableName, bool* found) {
        QSqlQuery q(database);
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

    Row readRow(const TableDef& table, const QSqlQuery& q, bool withCalculated) const {
        Row row;
        for (int i = 0; i < table.columns.size(); ++i)
            row.insert(table.columns[i].name, fromColumnValue(table.columns[i], q.value(i)));
        if (!withCalculated)
            return row;
        if (table.id == TableId::Bolle)
            addNoteFieldsByName(computeNoteFields(totalsFromRow(row)), row);
        else if (table.id == TableId::TotaliTemp)
            addSnapshotFieldsByName(computeSnapshotFields(totalsFromRow(row)), row);
        return row;
    }

    // Rows whose key lies in the range; a key that cannot be a value of the key column matches
    // nothing. A missing table has no rows.
    bool selectRange(const TableDef& table, const QString& from, const QString& to,
                     bool withCalculated, QVector<Row>& rows) {
        const ColumnValue low = toColumnValue(table, keyColumnOf(table), from, alias.engine);
        const ColumnValue high = toColumnValue(table, keyColumnOf(table), to, alias.engine);
        if (!low.error.isEmpty() || !high.error.isEmpty() || low.bound.isNull() ||
            high.bound.isNull())
            return true;
        return inTransaction(false, [&](QSqlDatabase& database) {
            bool found = false;
            if (!exists(database, table.name, &found))
                return false;
            if (!found)
                return true;
            QSqlQuery q(database);
            const QString where =
                QStringLiteral(" WHERE %1 >= ? AND %1 <= ?").arg(quoted(table.keyColumn));
            if (!run(q, selectAll(table) + where + inIndexOrder(table), {low.bound, high.bound}))
                return false;
            while (q.next())
                rows.push_back(readRow(table, q, withCalculated));
            return true;
        });
    }

    // Checks and converts every value; on insert also every required column the values lack.
    bool prepareValues(const TableDef& table, const Row& values, bool inserting,
                       QStringList& columns, QVariantList& bound) {
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const ColumnDef* column = findColumn(table, it.key());
            if (!column)
                return fail(tr("Tabella %1: il campo %2 non esiste").arg(table.name, it.key()));
            if (table.primaryAssignedByDatabase && column->name == table.primaryColumn)
                return fail(tr("Tabella %1: il campo %2 è assegnato dal database")
                                .arg(table.name, column->name));
            const ColumnValue value = toColumnValue(table, *column, it.value(), alias.engine);
            if (!value.error.isEmpty())
                return fail(value.error);
            columns << quoted(column->name);
            bound << value.bound;
        }
        if (inserting) {
            for (const ColumnDef& column : table.columns)
                if (column.required && !values.contains(column.name))
                    return fail(requiredError(table, column));
        }
        return true;
    }

    bool findPrimary(QSqlDatabase& database, const TableDef& table, const QVariant& key,
                     QVariant* primary) {
        QSqlQuery q(database);
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                .arg(quoted(table.primaryColumn), quoted(table.name), quoted(table.keyColumn)) +
            inIndexOrder(table) + QStringLiteral(" LIMIT 1");
        if (!run(q, sql, {key}))
            return false;
        *primary = q.next() ? q.value(0) : QVariant();
        return true;
    }

    bool update(QSqlDatabase& database, const TableDef& table, const Row& values,
                const QVariant& primary) {
        QStringList columns;
        QVariantList bound;
        if (!prepareValues(table, values, false, columns, bound))
            return false;
        if (columns.isEmpty())
            return true;
        QSqlQuery q(database);
        bound << primary;
        return run(q,
                   QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                       .arg(quoted(table.name), columns.join(QStringLiteral(" = ?, ")),
                            quoted(table.primaryColumn)),
                   bound);
    }

    bool insert(QSqlDatabase& database, const TableDef& table, const Row& values) {
        QStringList columns;
        QVariantList bound;
        if (!prepareValues(table, values, true, columns, bound))
            return false;
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery q(database);
        return run(q,
                   QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(quoted(table.name), columns.join(QLatin1Char(',')),
                            marks.join(QLatin1Char(','))),
                   bound);
    }

    bool deleteAll(QSqlDatabase& database, const TableDef& table) {
        QSqlQuery q(database);
        return run(q, QStringLiteral("DELETE FROM %1").arg(quoted(table.name)));
    }

    bool createSchema() {
        return inTransaction(true, [&](QSqlDatabase& database) {
            for (TableId id : allTables())
                for (const QString& sql : createTableStatements(tableDef(id), alias.engine)) {
                    QSqlQuery q(database);
                    if (!run(q, sql))
                        return false;
                }
            QSqlQuery q(database);
            return run(q, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version "
                                         "(version integer NOT NULL)")) &&
                   run(q,
                       QStringLiteral("INSERT INTO schema_version (version) SELECT ? WHERE "
                                      "NOT EXISTS (SELECT 1 FROM schema_version)"),
                       {kSchemaVersion});
        });
    }

    bool readVersion() {
        return inTransaction(false, [&](QSqlDatabase& database) {
            // A reader may come first to an archive nobody has written yet: it finds no tables.
            bool found = false;
            if (!exists(database, QStringLiteral("schema_version"), &found))
                return false;
            version = 0;
            if (!found)
                return true;
            QSqlQuery q(database);
            if (!run(q, QStringLiteral("SELECT max(version) FROM schema_version")))
                return false;
            version = q.next() ? q.value(0).toInt() : 0;
            if (version > kSchemaVersion)
                return fail(tr("l'archivio ha la versione %1, più recente di questo programma (%2)")
                                .arg(version)
                                .arg(kSchemaVersion));
            return true;
        });
    }
};

TDataModule1::TDataModule1()
    : d(std::make_unique<Impl>()) {}

TDataModule1::~TDataModule1() {
    close();
}

bool TDataModule1::open(const DatabaseAlias& alias, Access access) {
    close();
    d->alias = alias;
    d->readOnly = access == Access::ReadOnly;
    const QString problem = openConnection(d->connectionName, alias, d->readOnly);
    d->open = problem.isEmpty();
    const bool ready = d->open && (d->readOnly || d->createSchema()) && d->readVersion();
    if (ready)
        return true;
    const QString reason = problem.isEmpty() ? d->error : problem;
    close();
    return d->fail(tr("Impossibile aprire il database %1: %2").arg(describeAlias(alias), reason));
}

bool TDataModule1::openUserDatabase(Access access) {
    const AliasResolution resolution = resolveUserAlias();
    if (!resolution.error.isEmpty())
        return d->fail(
            tr("Impossibile aprire il database %1: %2").arg(kAliasName, resolution.error));
    return open(resolution.alias, access);
}

void TDataModule1::close() {
    if (QSqlDatabase::contains(d->connectionName)) {
        d->db().close();
        QSqlDatabase::removeDatabase(d->connectionName);
    }
    d->open = false;
}

bool TDataModule1::isOpen() const {
    return d->open;
}
QString TDataModule1::lastError() const {
    return d->error;
}
DatabaseEngine TDataModule1::engine() const {
    return d->alias.engine;
}
int TDataModule1::schemaVersion() const {
    return d->version;
}

bool TDataModule1::tableExists(TableId table) {
    bool found = false;
    const bool ok = d->inTransaction(false, [&](QSqlDatabase& database) {
        return d->exists(database, tableDef(table).name, &found);
    });
    return ok && found;
}

std::optional<Row> TDataModule1::findRow(TableId table, const QString& key) {
    QVector<Row> rows;
    if (!d->selectRange(tableDef(table), key, key, true, rows) || rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QVector<Row> TDataModule1::listRows(TableId table) {
    const TableDef& def = tableDef(table);
    QVector<Row> rows;
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, def.name, &found))
            return false;
        if (!found)
            return true;
        QSqlQuery q(database);
        if (!d->run(q, selectAll(def) + inIndexOrder(def)))
            return false;
        while (q.next())
            rows.push_back(d->readRow(def, q, true));
        return true;
    });
    return rows;
}

QVector<Row> TDataModule1::rowsInRange(TableId table, const QString& fromKey,
                                       const QString& toKey) {
    QVector<Row> rows;
    d->selectRange(tableDef(table), fromKey, toKey, true, rows);
    return rows;
}

bool TDataModule1::storeRow(TableId table, const QString& key, const Row& values) {
    const TableDef& def = tableDef(table);
    const ColumnValue keyValue = toColumnValue(def, keyColumnOf(def), key, d->alias.engine);
    if (!keyValue.error.isEmpty())
        return d->fail(keyValue.error);
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        QVariant primary;
        if (!keyValue.bound.isNull() && !d->findPrimary(database, def, keyValue.bound, &primary))
            return false;
        if (!primary.isNull())
            return d->update(database, def, values, primary);
        Row inserted = values;
        if (!inserted.contains(def.keyColumn))
            inserted.insert(def.keyColumn, key);
        return d->insert(database, def, inserted);
    });
}

bool TDataModule1::deleteRow(TableId table, const QString& key) {
    const TableDef& def = tableDef(table);
    const ColumnValue keyValue = toColumnValue(def, keyColumnOf(def), key, d->alias.engine);
    if (!keyValue.error.isEmpty() || keyValue.bound.isNull())
        return true;
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        QVariant primary;
        if (!d->findPrimary(database, def, keyValue.bound, &primary))
            return false;
        if (primary.isNull())
            return true;
        QSqlQuery q(database);
        return d->run(q,
                      QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(quoted(def.name), quoted(def.primaryColumn)),
                      {primary});
    });
}

bool TDataModule1::deleteAllRows(TableId table) {
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, tableDef(table).name, &found))
            return false;
        return !found || d->deleteAll(database, tableDef(table));
    });
}

bool TDataModule1::storeNote(const StoredNote& note) {
    return storeRow(TableId::Bolle, QString::number(note.num), rowFromNote(note));
}

std::optional<NoteView> TDataModule1::findNote(int num) {
    QVector<Row> rows;
    const QString key = QString::number(num);
    if (!d->selectRange(tableDef(TableId::Bolle), key, key, false, rows) || rows.isEmpty())
        return std::nullopt;
    const StoredNote note = noteFromRow(rows.first());
    return NoteView{note, computeNoteFields(note.totals)};
}

bool TDataModule1::lookupNote(int num, NoteRecord& record) {
    const std::optional<NoteView> found = findNote(num);
    if (!found)
        return false;
    copyIntoRecord(found->note, record);
    return true;
}

QVector<NoteHeading> TDataModule1::listNoteHeadings() {
    QVector<NoteHeading> headings;
    const TableDef& bolle = tableDef(TableId::Bolle);
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, bolle.name, &found))
            return false;
        if (!found)
            return true;
        // The producer is the first with the note's code (a join could repeat a note when two
        // producers share a code); the leading "+" tells a known producer without a name from
        // no producer at all.
        QSqlQuery q(database);
        if (!d->run(q,
                    QStringLiteral("SELECT b.num, b.data, b.programma, b.bolla, b.produttore, "
                                   "(SELECT '+' || coalesce(p.descrizione, '') FROM produttori p "
                                   "WHERE p.codice = b.produttore ORDER BY p.num LIMIT 1) "
                                   "FROM bolle b ORDER BY b.num")))
            return false;
        const ColumnDef& programma = *findColumn(bolle, QStringLiteral("programma"));
        while (q.next()) {
            const WallClock clock = wallClockOf(q.value(1));
            headings.push_back({q.value(0).toInt(), clock.date, clock.time,
                                fromColumnValue(programma, q.value(2)).toString(),
                                q.value(3).toString(), q.value(4).toString(),
                                q.value(5).toString().mid(1), !q.value(5).isNull()});
        }
        return true;
    });
    return headings;
}

QVector<NoteView> TDataModule1::notesBetween(const QDateTime& from, const QDateTime& to) {
    const TableDef& bolle = tableDef(TableId::Bolle);
    const ColumnDef& data = *findColumn(bolle, QStringLiteral("data"));
    const ColumnValue low = toColumnValue(bolle, data, from, d->alias.engine);
    const ColumnValue high = toColumnValue(bolle, data, to, d->alias.engine);
    QVector<NoteView> notes;
    if (!low.error.isEmpty() || !high.error.isEmpty()) {
        d->fail(low.error.isEmpty() ? high.error : low.error);
        return notes;
    }
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, bolle.name, &found))
            return false;
        if (!found)
            return true;
        QSqlQuery q(database);
        if (!d->run(q,
                    selectAll(bolle) +
                        QStringLiteral(" WHERE \"data\" >= ? AND \"data\" <= ? ORDER BY \"num\""),
                    {low.bound, high.bound}))
            return false;
        while (q.next()) {
            const StoredNote note = noteFromRow(d->readRow(bolle, q, false));
            notes.push_back({note, computeNoteFields(note.totals)});
        }
        return true;
    });
    return notes;
}

int TDataModule1::programCount() {
    int count = 0;
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, tableDef(TableId::Programmi).name, &found))
            return false;
        if (!found)
            return true;
        QSqlQuery q(database);
        if (!d->run(q, QStringLiteral("SELECT count(*) FROM programmi")))
            return false;
        count = q.next() ? q.value(0).toInt() : 0;
        return true;
    });
    return count;
}

CurrentStateRead TDataModule1::loadCurrentState() {
    CurrentStateRead result;
    const TableDef& temporary = tableDef(TableId::Temporary);
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, temporary.name, &found))
            return false;
        if (!found)
            return true;
        QSqlQuery q(database);
        if (!d->run(q, selectAll(temporary) + inIndexOrder(temporary) + QStringLiteral(" LIMIT 1")))
            return false;
        result.lookup = StateLookup::NoRow;
        if (q.next()) {
            result.lookup = StateLookup::Found;
            result.state = {q.value(0).toInt(), q.value(1).toInt()};
        }
        return true;
    });
    return result;
}

bool TDataModule1::saveCurrentState(const CurrentState& state) {
    const TableDef& temporary = tableDef(TableId::Temporary);
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, temporary.name, &found))
            return false;
        if (!found)
            return true;
        const Row row{{QStringLiteral("programma"), state.program},
                      {QStringLiteral("produttore"), state.producer}};
        return d->deleteAll(database, temporary) && d->insert(database, temporary, row);
    });
}

bool TDataModule1::writeTotalsSnapshot(const NoteTotals& totals) {
    const TableDef& snapshot = tableDef(TableId::TotaliTemp);
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, snapshot.name, &found))
            return false;
        if (!found)
            return true;
        return d->deleteAll(database, snapshot) &&
               d->insert(database, snapshot, rowFromTotals(totals));
    });
}

std::optional<TotalsSnapshot> TDataModule1::readTotalsSnapshot() {
    const TableDef& snapshot = tableDef(TableId::TotaliTemp);
    std::optional<TotalsSnapshot> result;
    d->inTransaction(false, [&](QSqlDatabase& database) {
        bool found = false;
        if (!d->exists(database, snapshot.name, &found))
            return false;
        if (!found)
            return true;
        QSqlQuery q(database);
        if (!d->run(q, selectAll(snapshot) + QStringLiteral(" LIMIT 1")))
            return false;
        if (q.next()) {
            const NoteTotals totals = totalsFromRow(d->readRow(snapshot, q, false));
            result = TotalsSnapshot{totals, computeSnapshotFields(totals)};
        }
        return true;
    });
    return result;
}
