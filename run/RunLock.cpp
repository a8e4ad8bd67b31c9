/*
 * Takes the run lock with flock on a file under the generic data location. The result is a RunLock
 * that either owns the open descriptor or carries the reason it could not. takeRunLock makes the
 * folder, opens or creates the file, and tries the lock without waiting; it hands the descriptor
 * over only on success. The destructor closes the descriptor, which releases the lock.
 */
#include "RunLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

QString runLockPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Quarvel/orv.lock"));
}

// The source is left at -1, so only one of the two objects ever closes the descriptor.
RunLock::RunLock(RunLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , problem_(std::move(other.problem_)) {}

RunLock::~RunLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

RunLock takeRunLock(RunLockUse use) {
    RunLock taken;
    const QString path = runLockPath();
    // A folder that cannot be made is not reported here; the open below then fails and its error
    // becomes the problem.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opened for writing so that a folder in its place is refused here (EISDIR), not locked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        taken.problem_ =
            QCoreApplication::translate("RunLock", "Il file di blocco %1 non si apre: %2")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return taken;
    }
    int result = 0;
    // LOCK_NB makes flock return at once with EWOULDBLOCK while a conflicting lock is held; only
    // an interrupted call is tried again.
    do
        result = ::flock(fd, (use == RunLockUse::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        taken.problem_ =
            error == EWOULDBLOCK
                ? QCoreApplication::translate(
                      "RunLock",
                      "Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.")
                : QCoreApplication::translate("RunLock", "Il file di blocco %1 non si apre: %2")
                      .arg(path, QString::fromLocal8Bit(std::strerror(error)));
        return taken;
    }
    taken.fd_ = fd;
    return taken;
}
