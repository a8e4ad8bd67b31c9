#pragma once

#include <QString>

enum class DatabaseEngine { Sqlite, Postgres };

// Where the alias `orvessa` leads. Without an alias file it is the embedded database file
// `orvdata` in the user's data folder, which both programs find with no set-up.
struct DatabaseAlias {
    DatabaseEngine engine = DatabaseEngine::Sqlite;
    QString sqliteFile;
    QString host; // a path is the folder of the server's socket
    int port = 5432;
    QString database = QStringLiteral("orvdata");
    QString user = QStringLiteral("root");
    QString password; // never logged or shown
};

struct AliasResolution {
    DatabaseAlias alias;
    QString error; // empty when the alias file was readable and sound
};

inline const QString kAliasName = QStringLiteral("orvessa");

// Reads `<configDir>/orvessa.alias` (key=value lines: engine, file, host, port, database, user,
// password; "#" starts a comment). Without the file: SQLite at `<dataDir>/orvdata`.
AliasResolution resolveAlias(const QString& configDir, const QString& dataDir);
// The same with the user's folders: $XDG_CONFIG_HOME/Quarvel and $XDG_DATA_HOME/Quarvel.
AliasResolution resolveUserAlias();

// Names the database for messages: alias, database and where it is, never the password.
QString describeAlias(const DatabaseAlias& alias);
