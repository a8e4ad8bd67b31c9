/*
 * Trims the setting, drops a leading drive letter, turns backslashes into slashes, and gives "/"
 * for a bare drive such as "c:".
 */
#include "FolderSetting.h"

#include <QRegularExpression>

QString settingFolder(const QString& setting) {
    static const QRegularExpression kDrive(QStringLiteral("^[A-Za-z]:(?=[\\\\/]|$)"));
    QString folder = setting.trimmed();
    const bool onDrive = folder.contains(kDrive);
    folder.remove(kDrive).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return onDrive && folder.isEmpty() ? QStringLiteral("/") : folder;
}
