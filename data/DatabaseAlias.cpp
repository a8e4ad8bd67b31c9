/*
 * Works out where the orvessa alias points by reading an optional key=value file from the user's
 * config folder into a DatabaseAlias. The alias's defaults name a SQLite file in the data folder.
 * resolveAlias fills those defaults, applies each non-blank, non-comment line through
 * applySetting, and stops at the first line it cannot use, reporting the path and line number. A
 * file that holds a password readable by group or others is flagged in error, while the parsed
 * alias is still returned. describeAlias gives a name for messages that never includes the
 * password.
 */
#include "DatabaseAlias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kCompanyFolder = QStringLiteral("Quarvel");

QString tr(const char* text) {
    return QCoreApplication::translate("DatabaseAlias", text);
}

// Applies one key=value setting; the error text when the key or its value is not understood.
QString applySetting(DatabaseAlias& alias, const QString& key, const QString& value) {
    if (key == QLatin1String("engine")) {
        if (value == QLatin1String("sqlite"))
            alias.engine = DatabaseEngine::Sqlite;
        else if (value == QLatin1String("postgresql"))
            alias.engine = DatabaseEngine::Postgres;
        else
            return tr("motore \"%1\" sconosciuto (sqlite o postgresql)").arg(value);
    } else if (key == QLatin1String("file")) {
        alias.sqliteFile = value;
    } else if (key == QLatin1String("host")) {
        alias.host = value;
    } else if (key == QLatin1String("port")) {
        bool ok = false;
        const int port = value.toInt(&ok);
        // Accepts 1 through 65535, so "0", "70000" or "abc" are refused with the value quoted.
        if (!ok || port <= 0 || port > 65535)
            return tr("porta \"%1\" non valida").arg(value);
        alias.port = port;
    } else if (key == QLatin1String("database")) {
        alias.database = value;
    } else if (key == QLatin1String("user")) {
        alias.user = value;
    } else if (key == QLatin1String("password")) {
        alias.password = value;
    } else {
        return tr("chiave \"%1\" sconosciuta").arg(key);
    }
    return {};
}

QString userFolder(QStandardPaths::StandardLocation location) {
    return QDir(QStandardPaths::writableLocation(location)).filePath(kCompanyFolder);
}

} // namespace

AliasResolution resolveAlias(const QString& configDir, const QString& dataDir) {
    AliasResolution result;
    // The default is set before the file is read, so with no file, or a file without a file key,
    // SQLite uses <dataDir>/orvdata.
    result.alias.sqliteFile = QDir(dataDir).filePath(QStringLiteral("orvdata"));
    const QString path = QDir(configDir).filePath(kAliasName + QStringLiteral(".alias"));
    QFile file(path);
    // A missing file is not an error: the defaults stand and error stays empty.
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        result.error = tr("file alias %1 illeggibile: %2").arg(path, file.errorString());
        return result;
    }
    QTextStream in(&file);
    // Blank and comment lines are counted too, so the number in an error matches the line shown in
    // an editor.
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Splits at the first "=", so a value may itself contain "=": password=a=b sets the
        // password to a=b.
        const int eq = line.indexOf(QLatin1Char('='));
        const QString problem = eq < 0 ? tr("manca \"=\"")
                                       : applySetting(result.alias, line.left(eq).trimmed(),
                                                      line.mid(eq + 1).trimmed());
        if (!problem.isEmpty()) {
            result.error = tr("file alias %1, riga %2: %3").arg(path).arg(lineNumber).arg(problem);
            return result;
        }
    }
    // As libpq does for its password file: a password others can read is not used.
    const QFileDevice::Permissions othersRead = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Checked only after the whole file has parsed. The alias, password included, is returned
    // alongside the error, so callers must look at error before using it.
    if (!result.alias.password.isEmpty() && (file.permissions() & othersRead))
        result.error = tr("il file alias %1 contiene una password ed è leggibile da altri utenti "
                          "(permessi richiesti: 600)")
                           .arg(path);
    return result;
}

AliasResolution resolveUserAlias() {
    return resolveAlias(userFolder(QStandardPaths::GenericConfigLocation),
                        userFolder(QStandardPaths::GenericDataLocation));
}

QString describeAlias(const DatabaseAlias& alias) {
    if (alias.engine == DatabaseEngine::Sqlite)
        return QStringLiteral("%1 (%2)").arg(kAliasName, alias.sqliteFile);
    // An empty host is shown as localhost, and the port is shown even when it is the default 5432.
    const QString where = alias.host.isEmpty() ? QStringLiteral("localhost") : alias.host;
    return QStringLiteral("%1 (%2 su %3:%4, utente %5)")
        .arg(kAliasName, alias.database, where)
        .arg(alias.port)
        .arg(alias.user);
}
