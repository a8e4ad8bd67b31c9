/*
 * Opens named Qt SQL connections to an SQLite file or a PostgreSQL server and reports every
 * failure as text, empty meaning success. openConnection checks that the driver is installed,
 * registers the connection and hands it to openSqlite or openPostgres. openSqlite sets WAL, full
 * synchronous commits, foreign keys and, for readers, query_only, reads each answer back, and can
 * run the quick check. archiveDamage runs that check alone on a temporary read-only connection.
 * beginTransaction starts transactions so that a SQLite writer holds the write lock from the
 * start.
 */
#include "DatabaseConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>

namespace {

// Translates under the context name "TDataModule1".
QString tr(const char* text) {
    return QCoreApplication::translate("TDataModule1", text);
}

// Runs the pragma and returns its first result as text, or the error in *error.
QString pragmaResult(QSqlDatabase& db, const QString& pragma, QString* error) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA ") + pragma)) {
        *error = sqlErrorText(q.lastError());
        return {};
    }
    return q.next() ? q.value(0).toString() : QString();
}

// Returns the error, a mismatch message or empty. journal_mode=WAL has no read-back because
// setting it already answers with the mode ("wal"). synchronous=FULL answers nothing, so
// "synchronous" is read and must give "2". Answers are compared case-insensitively.
QString setPragma(QSqlDatabase& db, const QString& set, const QString& read,
                  const QString& expected) {
    QString error;
    QString answer = pragmaResult(db, set, &error);
    // The read-back runs only after the set succeeded, so a failed set reports its own error.
    if (error.isEmpty() && !read.isEmpty())
        answer = pragmaResult(db, read, &error);
    if (!error.isEmpty())
        return error;
    if (answer.compare(expected, Qt::CaseInsensitive) != 0)
        return tr("PRAGMA %1 ha dato \"%2\" invece di \"%3\"").arg(set, answer, expected);
    return {};
}

// SQLite's quick check reads every page once (about 0.1 s on an archive of 100 000 notes kept in
// the file cache), so damage such as a page overwritten by a failing disk is found when the
// archive opens, not by a later query that fails half-way through a lot. Empty when sound.
QString damageFound(QSqlDatabase& db) {
    // quick_check(N) stops after N problems, so a badly damaged file gives a short report.
    constexpr int kReportedProblems = 5;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(%1)").arg(kReportedProblems)))
        return sqlErrorText(q.lastError());
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString();
    // A sound file answers with exactly one row, "ok". Any other list is damage, and no rows at
    // all is reported as "no answer".
    if (problems == QStringList{QStringLiteral("ok")})
        return {};
    return problems.isEmpty() ? tr("nessuna risposta") : problems.join(QStringLiteral("; "));
}

QString damageReport(const QString& damage) {
    return tr("l'archivio è danneggiato (%1); ripristinarlo da una copia prima di continuare")
        .arg(damage);
}

// The folder is made first because SQLite can create the file but not its directory. The busy
// time-out makes a locked archive wait up to 5000 ms before failing.
QString openSqlite(QSqlDatabase& db, const DatabaseAlias& alias, bool readOnly, PageCheck check) {
    const QString folder = QFileInfo(alias.sqliteFile).absolutePath();
    if (!QDir().mkpath(folder))
        return tr("impossibile creare la cartella %1").arg(folder);
    db.setDatabaseName(alias.sqliteFile);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return sqlErrorText(db.lastError());
    struct Pragma {
        QString set, read, expected;
    };
    QVector<Pragma> pragmas{
        {QStringLiteral("journal_mode=WAL"), {}, QStringLiteral("wal")},
        {QStringLiteral("synchronous=FULL"), QStringLiteral("synchronous"), QStringLiteral("2")},
        {QStringLiteral("foreign_keys=ON"), QStringLiteral("foreign_keys"), QStringLiteral("1")},
    };
    // A reader (the print server) keeps write access to the shared-memory index that WAL
    // readers need, and gives up the right to change data.
    if (readOnly)
        pragmas.push_back(
            {QStringLiteral("query_only=1"), QStringLiteral("query_only"), QStringLiteral("1")});
    for (const Pragma& p : pragmas) {
        const QString problem = setPragma(db, p.set, p.read, p.expected);
        if (!problem.isEmpty())
            return problem;
    }
    // With PageCheck::Done the page scan is skipped, because archiveDamage already ran it.
    const QString damage = check == PageCheck::OnOpen ? damageFound(db) : QString();
    return damage.isEmpty() ? QString() : damageReport(damage);
}

// An empty password is left unset. connect_timeout is in seconds. For a reader, the session
// default makes every later transaction on this connection read-only.
QString openPostgres(QSqlDatabase& db, const DatabaseAlias& alias, bool readOnly) {
    db.setHostName(alias.host);
    db.setPort(alias.port);
    db.setDatabaseName(alias.database);
    db.setUserName(alias.user);
    if (!alias.password.isEmpty())
        db.setPassword(alias.password);
    db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=orv"));
    if (!db.open())
        return sqlErrorText(db.lastError());
    if (readOnly) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SET default_transaction_read_only = on")))
            return sqlErrorText(q.lastError());
    }
    return {};
}

} // namespace

// Trims and joins the driver and database texts as "driver: database", or returns whichever one is
// not empty. When both are empty, the result is empty.
QString sqlErrorText(const QSqlError& error) {
    const QString database = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (database.isEmpty())
        return driver;
    if (driver.isEmpty())
        return database;
    return driver + QStringLiteral(": ") + database;
}

// Checks the driver before addDatabase, so a missing plugin gives a readable message instead of an
// open that fails.
QString openConnection(const QString& connectionName, const DatabaseAlias& alias, bool readOnly,
                       PageCheck check) {
    const bool sqlite = alias.engine == DatabaseEngine::Sqlite;
    const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return tr("il driver %1 non è installato").arg(driver);
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName);
    return sqlite ? openSqlite(db, alias, readOnly, check) : openPostgres(db, alias, readOnly);
}

QString archiveDamage(const DatabaseAlias& alias) {
    // A missing file is not opened, so the check never creates an empty archive.
    if (alias.engine != DatabaseEngine::Sqlite || !QFileInfo::exists(alias.sqliteFile))
        return {};
    // The thread id in hex makes the name unique per thread, so checks on different threads do not
    // share one connection.
    const QString name =
        QStringLiteral("orv-page-check-%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
    QString damage;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(alias.sqliteFile);
        // Read-only, so the check cannot create or change the file.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            damage = sqlErrorText(db.lastError());
        else
            damage = damageFound(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return damage.isEmpty() ? QString() : damageReport(damage);
}

// SQLite's BEGIN is sent as SQL so that a writer can ask for IMMEDIATE. PostgreSQL uses the
// driver's own transaction call.
bool beginTransaction(QSqlDatabase& db, DatabaseEngine engine, bool write, QString* error) {
    if (engine == DatabaseEngine::Sqlite) {
        QSqlQuery q(db);
        if (q.exec(write ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN")))
            return true;
        *error = sqlErrorText(q.lastError());
        return false;
    }
    if (db.transaction())
        return true;
    *error = sqlErrorText(db.lastError());
    return false;
}
