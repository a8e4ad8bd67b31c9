/*
 * Creates a fresh database for one test, either a SQLite file in the object's temporary folder or
 * a PostgreSQL database on the server whose host and user are the first two lines of the state
 * file. runStatement opens a named connection of its own, runs one statement and removes the
 * connection again, and onServer points it at the maintenance database. The constructor records
 * why the database cannot be used in unavailable_, and the destructor drops the PostgreSQL
 * database only when it was created.
 */
#include "TestDatabases.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <unistd.h>

namespace {

// Runs one statement on a connection of its own to the alias's database; the error text, or
// empty. The first value of the first row, if any, goes to *first.
QString runStatement(const DatabaseAlias& alias, const QString& sql, QVariant* first = nullptr) {
    const QString name = QStringLiteral("orv-test-direct");
    QString error;
    {
        const bool sqlite = alias.engine == DatabaseEngine::Sqlite;
        QSqlDatabase db = QSqlDatabase::addDatabase(
            sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        // SQLite takes the file path as its database name, while PostgreSQL takes the database
        // name and the host from the alias.
        db.setDatabaseName(sqlite ? alias.sqliteFile : alias.database);
        db.setHostName(alias.host);
        db.setUserName(alias.user);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                error = q.lastError().text();
            else if (first && q.next())
                *first = q.value(0);
        }
    }
    // The handle's block has already ended here, which Qt needs before it can remove the
    // connection.
    QSqlDatabase::removeDatabase(name);
    return error;
}

// Runs one statement on the server's maintenance database; the error text, or empty.
QString onServer(DatabaseAlias server, const QString& sql) {
    // server is taken by value, so the caller's alias keeps its own database name. PostgreSQL
    // cannot create or drop a database from a session on that same database.
    server.database = QStringLiteral("postgres");
    return runStatement(server, sql);
}

} // namespace

const char* engineName(DatabaseEngine engine) {
    return engine == DatabaseEngine::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(DatabaseEngine engine) {
    alias_.engine = engine;
    if (engine == DatabaseEngine::Sqlite) {
        // The file lives in folder_, so it goes away with the object.
        alias_.sqliteFile = folder_.filePath(QStringLiteral("orvdata"));
        return;
    }
    QFile state(QStringLiteral(ORV_PG_STATE_FILE));
    if (!state.open(QIODevice::ReadOnly | QIODevice::Text)) {
        unavailable_ = QStringLiteral("no PostgreSQL test server: its binaries are missing, or "
                                      "the tests were not started through ctest");
        return;
    }
    QTextStream in(&state);
    alias_.host = in.readLine();
    alias_.user = in.readLine();
    // The process id separates concurrent test processes and the counter separates databases
    // within one process. For example, the second database made by pid 4242 is orvtest_4242_1.
    static QAtomicInt counter;
    alias_.database =
        QStringLiteral("orvtest_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    const QString error =
        onServer(alias_, QStringLiteral("CREATE DATABASE %1").arg(alias_.database));
    // A failed CREATE sets unavailable_, which also stops the destructor from dropping a database
    // that is not there.
    if (!error.isEmpty())
        unavailable_ = QStringLiteral("cannot create a test database: ") + error;
}

TestDatabase::~TestDatabase() {
    // WITH (FORCE) ends any session still connected to the database, so the drop is not refused.
    if (alias_.engine == DatabaseEngine::Postgres && unavailable_.isEmpty())
        onServer(alias_,
                 QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(alias_.database));
}

std::optional<QVariant> TestDatabase::execute(const QString& sql) const {
    QVariant first;
    // A failure gives nullopt, and a success with no rows gives a null QVariant.
    if (!runStatement(alias_, sql, &first).isEmpty())
        return std::nullopt;
    return first;
}

Row testProgramRow(const QString& description) {
    Row row{{"descrizione", description}};
    // With c running from 1 to 16, the thresholds are 60, 70 and so on up to 210.
    for (int c = 1; c <= 16; ++c)
        row.insert(QStringLiteral("pesocal%1q1").arg(c), 50 + 10 * c);
    for (int c = 1; c <= 3; ++c)
        row.insert(QStringLiteral("nomecal%1q1").arg(c), QStringLiteral("C%1").arg(c));
    return row;
}
