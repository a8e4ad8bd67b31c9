#include "RunLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString runLockPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Quarvel/orv.lock"));
}

RunLock takeRunLock() {
    const QString path = runLockPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as a window runs: only a holder that is gone makes it stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::move(lock), {}};
    if (lock->error() == QLockFile::LockFailedError)
        return {
            nullptr,
            QCoreApplication::translate(
                "RunLock", "Orv è aperto su questo archivio: chiudere Orv e ripetere il comando.")};
    return {nullptr,
            QCoreApplication::translate("RunLock", "Il file di blocco %1 non si crea.").arg(path)};
}
