#include "databaseacc.h"

#include "ColumnValues.h"
#include "DataSession.h"
#include "NoteRows.h"
#include "SchemaSql.h"

namespace {

QString tr(const char* text) {
    return DataSession::translate(text);
}

// PostgreSQL's code for a unique violation.
const QString kUniqueViolation = QStringLiteral("23505");

// A lost race is retried under the lock (below), which no other insert passes; the bound only
// keeps a store from looping should that ever not hold.
constexpr int kNoteStoreAttempts = 3;

// Stores the note under one more than the highest number, and with it, when given, the lot-end
// record naming that number.
//
// Machines sharing a PostgreSQL archive can read the same highest number at once (each
// statement of a READ COMMITTED transaction sees what was committed when it started); the
// second insert then waits for the first machine's commit and fails on the primary key. The
// note's only unique index is that key, so such a failure means the number was taken, and the
// store starts over. A plain retry can lose again and again to a machine storing in a loop (it
// begins its next store while the loser is still rolling back), so the retry first locks the
// notes against inserts from every other session (SHARE ROW EXCLUSIVE; readers go on): the
// highest number it then reads is final. The lock is taken only after a conflict, so a machine
// alone on its server never waits for it. The whole transaction starts over, rather than
// rolling back to a savepoint, so that the lock comes before anything is read and the re-read
// is fresh whatever isolation the server defaults to.
// SQLite never gets here: BEGIN IMMEDIATE makes writers take turns before they read.
bool storeUnderNextNumber(DataSession& d, StoredNote& note, const LotEnd* after) {
    const TableDef& bolle = tableDef(TableId::Bolle);
    for (int attempt = 1;; ++attempt) {
        int stored = 0;
        bool numberTaken = false;
        const bool done = d.inTransaction(true, [&](QSqlDatabase& database) {
            if (attempt > 1) {
                QSqlQuery lock(database);
                if (!d.run(lock, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE")
                                     .arg(quoted(bolle.name))))
                    return false;
            }
            int highest = 0;
            if (!d.highestNoteNumber(database, &highest))
                return false;
            Row row = rowFromNote(note);
            row.insert(bolle.primaryColumn, highest + 1);
            if (!d.insert(database, bolle, row)) {
                numberTaken =
                    d.alias.engine == DatabaseEngine::Postgres && d.failedCode == kUniqueViolation;
                return false;
            }
            if (after) {
                LotEnd record = *after;
                record.note = highest + 1;
                if (!d.writeLotEnd(database, record))
                    return false;
            }
            stored = highest + 1;
            return true;
        });
        if (done) {
            note.num = stored;
            return true;
        }
        if (!numberTaken || attempt == kNoteStoreAttempts)
            return false;
    }
}

} // namespace

struct TDataModule1::Impl : DataSession {};

TDataModule1::TDataModule1()
    : d(std::make_unique<Impl>()) {}

TDataModule1::~TDataModule1() {
    close();
}

bool TDataModule1::open(const DatabaseAlias& alias, Access access, PageCheck check) {
    close();
    d->alias = alias;
    d->readOnly = access == Access::ReadOnly;
    const QString problem = openConnection(d->connectionName, alias, d->readOnly, check);
    d->open = problem.isEmpty();
    const bool ready = d->open && (d->readOnly || d->createSchema()) && d->readVersion();
    if (ready)
        return true;
    const QString reason = problem.isEmpty() ? d->error : problem;
    close();
    return d->fail(tr("Impossibile aprire il database %1: %2").arg(describeAlias(alias), reason));
}

bool TDataModule1::openUserDatabase(Access access, PageCheck check) {
    const AliasResolution resolution = resolveUserAlias();
    if (!resolution.error.isEmpty())
        return d->fail(
            tr("Impossibile aprire il database %1: %2").arg(kAliasName, resolution.error));
    return open(resolution.alias, access, check);
}

QString userArchiveDamage() {
    const AliasResolution resolution = resolveUserAlias();
    if (!resolution.error.isEmpty())
        return {}; // opening reports the alias itself
    const QString damage = archiveDamage(resolution.alias);
    return damage.isEmpty() ? damage
                            : tr("Impossibile aprire il database %1: %2")
                                  .arg(describeAlias(resolution.alias), damage);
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
    QVector<Row> rows;
    d->selectRows(tableDef(table), {}, {}, true, rows);
    return rows;
}

QVector<Row> TDataModule1::rowsInRange(TableId table, const QString& fromKey,
                                       const QString& toKey) {
    QVector<Row> rows;
    d->selectRange(tableDef(table), fromKey, toKey, true, rows);
    return rows;
}

bool TDataModule1::storeRow(TableId table, const QString& key, const Row& values) {
    return storeRows(table, {{key, values}});
}

bool TDataModule1::storeRows(TableId table, const QVector<KeyedRow>& rows) {
    const TableDef& def = tableDef(table);
    QVector<QVariant> keys;
    for (const KeyedRow& row : rows) {
        const ColumnValue keyValue = toColumnValue(def, keyColumnOf(def), row.key, d->alias.engine);
        if (!keyValue.error.isEmpty())
            return d->fail(keyValue.error);
        keys << keyValue.bound;
    }
    return d->inTransaction(true, [&](QSqlDatabase& database) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QVariant primary;
            if (!keys[i].isNull() && !d->findPrimary(database, def, keys[i], &primary))
                return false;
            if (!primary.isNull()) {
                if (!d->update(database, def, rows[i].values, primary))
                    return false;
                continue;
            }
            Row inserted = rows[i].values;
            if (!inserted.contains(def.keyColumn))
                inserted.insert(def.keyColumn, rows[i].key);
            if (!d->insert(database, def, inserted))
                return false;
        }
        return true;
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
    const TableDef& def = tableDef(table);
    return d->withTable(true, def.name,
                        [&](QSqlDatabase& database) { return d->deleteAll(database, def); });
}

bool TDataModule1::storeNote(const StoredNote& note) {
    return storeRow(TableId::Bolle, QString::number(note.num), rowFromNote(note));
}

bool TDataModule1::storeNewNote(StoredNote& note) {
    return storeUnderNextNumber(*d, note, nullptr);
}

bool TDataModule1::storeLotNote(StoredNote& note, LotEnd after) {
    return storeUnderNextNumber(*d, note, &after);
}

std::optional<LotEnd> TDataModule1::readLotEnd() {
    LotEnd lotEnd;
    // An archive of an older layout opened read-only has no record: no lot was being ended.
    const bool read = d->withTable(false, kLotEndTable, [&](QSqlDatabase& database) {
        return d->readLotEnd(database, &lotEnd);
    });
    return read ? std::optional<LotEnd>(lotEnd) : std::nullopt;
}

bool TDataModule1::writeLotEnd(const LotEnd& lotEnd) {
    return d->inTransaction(
        true, [&](QSqlDatabase& database) { return d->writeLotEnd(database, lotEnd); });
}

std::optional<int> TDataModule1::highestNoteNumber() {
    int highest = 0;
    const bool read =
        d->withTable(false, tableDef(TableId::Bolle).name, [&](QSqlDatabase& database) {
            return d->highestNoteNumber(database, &highest);
        });
    return read ? std::optional<int>(highest) : std::nullopt;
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
    d->withTable(false, bolle.name, [&](QSqlDatabase& database) {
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

std::optional<QVector<NoteView>> TDataModule1::notesBetween(const QDateTime& from,
                                                            const QDateTime& to) {
    const TableDef& bolle = tableDef(TableId::Bolle);
    const ColumnDef& data = *findColumn(bolle, QStringLiteral("data"));
    const ColumnValue low = toColumnValue(bolle, data, from, d->alias.engine);
    const ColumnValue high = toColumnValue(bolle, data, to, d->alias.engine);
    if (!low.error.isEmpty() || !high.error.isEmpty()) {
        d->fail(low.error.isEmpty() ? high.error : low.error);
        return std::nullopt;
    }
    QVector<Row> rows;
    if (!d->selectRows(bolle, QStringLiteral(" WHERE \"data\" >= ? AND \"data\" <= ?"),
                       {low.bound, high.bound}, false, rows))
        return std::nullopt;
    QVector<NoteView> notes;
    notes.reserve(rows.size());
    for (const Row& row : rows) {
        const StoredNote note = noteFromRow(row);
        notes.push_back({note, computeNoteFields(note.totals)});
    }
    return notes;
}

CurrentStateRead TDataModule1::loadCurrentState() {
    CurrentStateRead result;
    const TableDef& temporary = tableDef(TableId::Temporary);
    d->withTable(false, temporary.name, [&](QSqlDatabase& database) {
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
    return d->withTable(true, temporary.name, [&](QSqlDatabase& database) {
        const Row row{{QStringLiteral("programma"), state.program},
                      {QStringLiteral("produttore"), state.producer}};
        return d->deleteAll(database, temporary) && d->insert(database, temporary, row);
    });
}

bool TDataModule1::writeTotalsSnapshot(const NoteTotals& totals) {
    const TableDef& snapshot = tableDef(TableId::TotaliTemp);
    return d->withTable(true, snapshot.name, [&](QSqlDatabase& database) {
        return d->deleteAll(database, snapshot) &&
               d->insert(database, snapshot, rowFromTotals(totals));
    });
}

std::optional<TotalsSnapshot> TDataModule1::readTotalsSnapshot() {
    const TableDef& snapshot = tableDef(TableId::TotaliTemp);
    std::optional<TotalsSnapshot> result;
    d->withTable(false, snapshot.name, [&](QSqlDatabase& database) {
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
