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

// Runs one statement on the server's maintenance database; the error text, or empty.
QString onServer(const DatabaseAlias& server, const QString& sql) {
    const QString name = QStringLiteral("orv-test-admin");
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.host);
        db.setUserName(server.user);
        db.setDatabaseName(QStringLiteral("postgres"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(sql))
                error = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

} // namespace

const char* engineName(DatabaseEngine engine) {
    return engine == DatabaseEngine::Sqlite ? "Sqlite" : "Postgres";
}

TestDatabase::TestDatabase(DatabaseEngine engine) {
    alias_.engine = engine;
    if (engine == DatabaseEngine::Sqlite) {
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
    static QAtomicInt counter;
    alias_.database =
        QStringLiteral("orvtest_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    const QString error =
        onServer(alias_, QStringLiteral("CREATE DATABASE %1").arg(alias_.database));
    if (!error.isEmpty())
        unavailable_ = QStringLiteral("cannot create a test database: ") + error;
}

TestDatabase::~TestDatabase() {
    if (alias_.engine == DatabaseEngine::Postgres && unavailable_.isEmpty())
        onServer(alias_,
                 QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(alias_.database));
}
