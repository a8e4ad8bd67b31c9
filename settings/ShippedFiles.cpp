/*
 * Resolves shipped files by trying the build-tree place beside the program first, then the
 * installed share/orv/ place; the overloads without a folder use the running program's folder.
 */
#include "ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString shippedPath(const QString& relative, const QString& programFolder) {
    const QDir program(programFolder);
    const QString beside = QDir::cleanPath(program.filePath(relative));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral("../share/orv/") + relative));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString shippedPath(const QString& relative) {
    return shippedPath(relative, QCoreApplication::applicationDirPath());
}

QString languageModulesFolder(const QString& programFolder) {
    // Returns the folder of kl2.ITA's resolved path even when the module is found nowhere; that
    // folder is then the program folder itself.
    return QFileInfo(shippedPath(QStringLiteral("kl2.ITA"), programFolder)).path();
}

QString languageModulesFolder() {
    return languageModulesFolder(QCoreApplication::applicationDirPath());
}

QString manualFolder() {
    return shippedPath(QStringLiteral("help"));
}

QString sampleProgramsFolder() {
    return shippedPath(QStringLiteral("programs"));
}
