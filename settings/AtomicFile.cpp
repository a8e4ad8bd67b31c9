/*
 * Converts the Qt path and bytes for replaceWholeFile and returns its message as a QString, empty
 * on success.
 */
#include "AtomicFile.h"

#include <QFile>

QString writeFileAtomically(const QString& path, const QByteArray& contents, FileReaders readers) {
    return QString::fromLocal8Bit(replaceWholeFile(
        QFile::encodeName(path).toStdString(),
        std::string_view(contents.constData(), std::size_t(contents.size())), readers));
}
