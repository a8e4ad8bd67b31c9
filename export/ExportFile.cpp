#include "ExportFile.h"

#include "RegionalFormats.h"

#include <QRegularExpression>
#include <QSaveFile>

QString exportFileName(const QDate& day) {
    return shortDate(day).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".txt");
}

QString exportFolder(const QString& direxp) {
    static const QRegularExpression kDrive(QStringLiteral("^[A-Za-z]:(?=[\\\\/]|$)"));
    QString folder = direxp.trimmed();
    const bool onDrive = folder.contains(kDrive);
    folder.remove(kDrive).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return onDrive && folder.isEmpty() ? QStringLiteral("/") : folder;
}

QString replaceFile(const QString& path, const QByteArray& contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit())
        return file.errorString();
    return {};
}
