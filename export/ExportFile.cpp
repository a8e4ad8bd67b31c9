/*
 * Names a day's export file from the program's short date, then replaces that file whole through
 * the atomic writer, keeping its permissions.
 */
#include "ExportFile.h"

#include "AtomicFile.h"
#include "RegionalFormats.h"

QString exportFileName(const QDate& day) {
    return fileDate(day) + QStringLiteral(".txt");
}

QString replaceFile(const QString& path, const QByteArray& contents) {
    return writeFileAtomically(path, contents, FileReaders::AsBefore);
}
