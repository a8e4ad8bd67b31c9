#include "ExportFile.h"

#include "RegionalFormats.h"

#include <QSaveFile>

QString exportFileName(const QDate& day) {
    return fileDate(day) + QStringLiteral(".txt");
}

QString replaceFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        return file.errorString();
    return {};
}
