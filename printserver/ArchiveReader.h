#pragma once

#include "printboll.h"

#include <QCoroTask>
#include <QObject>
#include <QThreadPool>
#include <functional>
#include <memory>

class TDataModule1;

// Orvb's archive, read on a thread of its own, so that the window never waits on it. A lock on
// the archive (an SQLite archive held busy, a PostgreSQL table locked) is waited for there in
// rounds of about five seconds (SQLite's busy time-out; a lock time-out set for PostgreSQL), and
// the request waits with it until the lock is gone; any other failure ends the read at once.
class ArchiveReader : public QObject {
    Q_OBJECT
public:
    // Opens the data module; runs on the reader's thread at the first read, and again after an
    // open that failed.
    using Opener = std::function<bool(TDataModule1& data)>;

    explicit ArchiveReader(Opener open, QObject* parent = nullptr);
    // Waits for the round under way and closes the archive on its thread.
    ~ArchiveReader() override;

    // Note num and its program; a TPrint_boll::NoteReader.
    QCoro::Task<NoteToPrint> read(int num);

signals:
    // A request waits for a lock on the archive: said once per request, worded for the window.
    void waiting(const QString& message);

private:
    NoteToPrint readHere(int num);

    Opener open_;
    QThreadPool thread_;
    std::unique_ptr<TDataModule1> data_; // lives and dies on the reader's thread
};

// Whether the archive's failure is a lock held by someone else: SQLite's messages for a busy or
// locked archive, PostgreSQL's for a lock not granted within its time-out.
bool isArchiveLocked(const QString& problem);
