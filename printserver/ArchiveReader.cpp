#include "ArchiveReader.h"

#include "databaseacc.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <chrono>

namespace {

// A PostgreSQL statement waits for a lock as long as it is held, so that the reader's thread
// could not be stopped while it waits; with a lock time-out it waits in rounds as SQLite does
// (its busy time-out is five seconds). libpq takes the server options from PGOPTIONS.
constexpr char kLockTimeoutOption[] = "-c lock_timeout=5000";

// Between two rounds, should a lock fail at once instead of after its time-out.
constexpr std::chrono::milliseconds kRoundPause{500};

void limitLockWaits() {
    const QByteArray options = qgetenv("PGOPTIONS");
    if (!options.contains("lock_timeout"))
        qputenv("PGOPTIONS", (options + ' ' + kLockTimeoutOption).trimmed());
}

} // namespace

ArchiveReader::ArchiveReader(Opener open, QObject* parent)
    : QObject(parent)
    , open_(std::move(open)) {
    limitLockWaits();
    // One thread for the reader's whole life: the archive's connection belongs to the thread
    // that opened it.
    thread_.setMaxThreadCount(1);
    thread_.setExpiryTimeout(-1);
}

ArchiveReader::~ArchiveReader() {
    // Queued behind the read under way; a future waited for here could run it on this thread.
    thread_.start([this] { data_.reset(); });
    thread_.waitForDone();
}

QCoro::Task<NoteToPrint> ArchiveReader::read(int num) {
    const QPointer<ArchiveReader> alive(this);
    bool told = false;
    for (;;) {
        const QFuture<NoteToPrint> reading =
            QtConcurrent::run(&thread_, [this, num] { return readHere(num); });
        NoteToPrint found = co_await reading;
        if (!alive || !isArchiveLocked(found.archiveProblem))
            co_return found;
        if (!told) {
            told = true;
            emit waiting(tr("Archivio bloccato: la bolla %1 sarà stampata appena si libera (%2)")
                             .arg(num)
                             .arg(found.archiveProblem));
        }
        co_await QCoro::sleepFor(kRoundPause);
        if (!alive)
            co_return found;
    }
}

NoteToPrint ArchiveReader::readHere(int num) {
    if (!data_)
        data_ = std::make_unique<TDataModule1>();
    if (!data_->isOpen() && !open_(*data_)) {
        NoteToPrint failed;
        failed.archiveProblem = data_->lastError();
        return failed;
    }
    return readNoteToPrint(*data_, num);
}

bool isArchiveLocked(const QString& problem) {
    for (const char* lock : {"database is locked", "database table is locked", "lock timeout"})
        if (problem.contains(QLatin1String(lock), Qt::CaseInsensitive))
            return true;
    return false;
}
