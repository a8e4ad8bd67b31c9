#pragma once

#include "DataRecords.h"
#include "DatabaseAlias.h"
#include "DatabaseConnection.h"
#include "TableDefinitions.h"

#include <QString>
#include <QVector>
#include <memory>
#include <optional>

// The data module: one connection to the archive behind the alias `orvessa`, shared in code by
// Orv and Orvb, each creating its own instance. Every operation is one transaction and binds
// every value it sends; it returns false (or nothing) on failure and leaves the reason in
// lastError(), worded for the operator; the next operation clears it.
class TDataModule1 {
public:
    enum class Access { ReadWrite, ReadOnly };

    TDataModule1();
    ~TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    // Opens the database the alias leads to and creates the tables when they are missing. On
    // failure lastError() names the database and the reason; the module stays closed.
    bool open(const DatabaseAlias& alias, Access access = Access::ReadWrite,
              PageCheck check = PageCheck::OnOpen);
    // Opens through the user's alias file (or the default database file).
    bool openUserDatabase(Access access = Access::ReadWrite, PageCheck check = PageCheck::OnOpen);
    void close();
    bool isOpen() const;
    QString lastError() const;
    DatabaseEngine engine() const;
    int schemaVersion() const;

    // The pattern every caller follows: ask, look up by key, list in index order, store,
    // delete, restrict to one key. Keys are given as text, as typed or shown.
    bool tableExists(TableId table);
    std::optional<Row> findRow(TableId table, const QString& key);
    QVector<Row> listRows(TableId table);
    QVector<Row> rowsInRange(TableId table, const QString& fromKey, const QString& toKey);
    // Updates the row with this key, or inserts one when there is none. Required columns must
    // not be empty; nothing is stored when any value is refused.
    bool storeRow(TableId table, const QString& key, const Row& values);
    // storeRow for each row, in one transaction: all are stored or none.
    struct KeyedRow {
        QString key;
        Row values;
    };
    bool storeRows(TableId table, const QVector<KeyedRow>& rows);
    bool deleteRow(TableId table, const QString& key);
    bool deleteAllRows(TableId table);

    // Delivery notes.
    bool storeNote(const StoredNote& note);
    // Stores the note under one more than the highest number stored (1 in an empty archive),
    // found in the same transaction, so that it never takes the place of another note; the
    // number given is set. A number another machine on the same server takes first is passed
    // over, without an error.
    bool storeNewNote(StoredNote& note);
    // Stores the note as a new note (one more than the highest number) and, in the same
    // transaction, the record `after` with its `note` set to the number the note took; the
    // note's num is set. Nothing of either is kept when one fails.
    bool storeLotNote(StoredNote& note, LotEnd after);
    // The highest note number stored; 0 when there is none, nothing when the archive cannot be
    // read.
    std::optional<int> highestNoteNumber();
    std::optional<NoteView> findNote(int num);
    // Copies note num into the record; false, and the record untouched, when there is none.
    bool lookupNote(int num, NoteRecord& record);
    QVector<NoteHeading> listNoteHeadings();
    // Notes dated from..to, both included, in number order, read through the index on `data`.
    // Nothing when the archive cannot be read (lastError() says why); an empty period gives an
    // empty list.
    std::optional<QVector<NoteView>> notesBetween(const QDateTime& from, const QDateTime& to);

    // The lot-end record (table `fine_partita`); Idle when the archive has none. Nothing when it
    // cannot be read (lastError says why).
    std::optional<LotEnd> readLotEnd();
    bool writeLotEnd(const LotEnd& lotEnd);

    // Table `temporary`.
    CurrentStateRead loadCurrentState();
    bool saveCurrentState(const CurrentState& state);

    // Table `totali_temp`: the snapshot replaces the previous one. A missing table is skipped
    // silently (true).
    bool writeTotalsSnapshot(const NoteTotals& totals);
    std::optional<TotalsSnapshot> readTotalsSnapshot();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// What the page check finds wrong in the user's archive, worded as a failed open; empty when it
// is sound. Any thread may run it (start-up runs it off the user-interface thread: it reads
// every page, a tenth of a second and more on a large archive).
QString userArchiveDamage();
