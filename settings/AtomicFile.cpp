#include "AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// what is a text of the context "AtomicFile", translated here.
QString systemError(const char* what, const QString& path) {
    // Read before anything else can change errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return QStringLiteral("%1 \"%2\": %3")
        .arg(QCoreApplication::translate("AtomicFile", what), path, reason);
}

bool writeAll(int fd, const QByteArray& contents) {
    const char* data = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& contents, QString& error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("AtomicFile", "Impossibile creare la cartella \"%1\"")
                    .arg(folder);
        return false;
    }
    QByteArray tempName = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError(QT_TRANSLATE_NOOP("AtomicFile", "Impossibile creare"),
                            QFile::decodeName(tempName));
        return false;
    }
    const bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(tempName.constData());
        errno = writeErrno;
        error = systemError(QT_TRANSLATE_NOOP("AtomicFile", "Impossibile scrivere"), path);
        return false;
    }
    if (::rename(tempName.constData(), QFile::encodeName(path).constData()) != 0) {
        const int renameErrno = errno;
        ::unlink(tempName.constData());
        errno = renameErrno;
        error = systemError(QT_TRANSLATE_NOOP("AtomicFile", "Impossibile sostituire"), path);
        return false;
    }
    if (!syncFolder(folder)) {
        error =
            systemError(QT_TRANSLATE_NOOP("AtomicFile", "Impossibile rendere durevole"), folder);
        return false;
    }
    return true;
}
