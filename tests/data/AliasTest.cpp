/*
 * Tests how resolveAlias turns the optional orvessa.alias file of the config folder into a
 * database alias, and how TDataModule1 opens that alias. Each test gets a fresh temporary root
 * whose config folder SetUp creates. writeAliasFile writes the file there with owner-only or
 * world-readable permissions. The tests also check that error texts leave the password out.
 */
#include "databaseacc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class Alias : public testing::Test {
protected:
    // Truncate makes each call replace the whole file; privateFile false adds the group and other
    // read bits.
    void writeAliasFile(const QByteArray& text, bool privateFile = true) {
        QFile file(QDir(config()).filePath("orvessa.alias"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        file.setPermissions(privateFile ? owner
                                        : owner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    QString config() const { return root.filePath("config/Quarvel"); }
    QString dataFolder() const { return root.filePath("data/Quarvel"); }
    void SetUp() override { QDir().mkpath(config()); }

    QTemporaryDir root;
};

// With no file the alias falls back to SQLite in orvdata under the data folder. A read-only module
// opened first then sees the state a writable module saves, so both share one file.
TEST_F(Alias, WithoutAFileBothProgramsShareTheEmbeddedDatabase) {
    const AliasResolution r = resolveAlias(config(), dataFolder());
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(r.alias.engine, DatabaseEngine::Sqlite);
    EXPECT_EQ(r.alias.sqliteFile, QDir(dataFolder()).filePath("orvdata"));

    TDataModule1 orvb;
    ASSERT_TRUE(orvb.open(r.alias, TDataModule1::Access::ReadOnly))
        << orvb.lastError().toStdString();
    EXPECT_TRUE(orvb.listNoteHeadings().isEmpty());
    TDataModule1 orv;
    ASSERT_TRUE(orv.open(r.alias)) << orv.lastError().toStdString();
    ASSERT_TRUE(orv.saveCurrentState({4, 2}));
    EXPECT_EQ(orvb.loadCurrentState().state.program, 4);
}

// Lines starting with # are skipped and spaces around = are allowed; the database name, not given
// here, comes out as orvdata.
TEST_F(Alias, AFileCanNameAServer) {
    writeAliasFile("# shared archive\nengine = postgresql\nhost=/run/pg\nport=5433\n"
                   "user=orv\npassword=s3cret!\n");
    const AliasResolution r = resolveAlias(config(), dataFolder());
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.alias.engine, DatabaseEngine::Postgres);
    EXPECT_EQ(r.alias.host, "/run/pg");
    EXPECT_EQ(r.alias.port, 5433);
    EXPECT_EQ(r.alias.database, "orvdata");
    EXPECT_EQ(r.alias.user, "orv");
    EXPECT_EQ(r.alias.password, "s3cret!");
    EXPECT_FALSE(describeAlias(r.alias).contains("s3cret!"));
}

// The file is readable by others, so the error points at mode 600.
TEST_F(Alias, APasswordOthersCanReadIsRefused) {
    writeAliasFile("engine=postgresql\npassword=s3cret!\n", false);
    const AliasResolution r = resolveAlias(config(), dataFolder());
    EXPECT_TRUE(r.error.contains("600")) << r.error.toStdString();
    EXPECT_FALSE(r.error.contains("s3cret!"));
}

// Each bad line follows a valid first line: a port out of range, an unknown engine, an unknown key
// and a key with no value must each be reported as riga 2.
TEST_F(Alias, ABadLineIsReportedWithItsNumber) {
    for (const QByteArray& line : {QByteArray("port=70000"), QByteArray("engine=oracle"),
                                   QByteArray("colour=blue"), QByteArray("host")}) {
        writeAliasFile("user=orv\n" + line + "\n");
        const AliasResolution r = resolveAlias(config(), dataFolder());
        EXPECT_TRUE(r.error.contains("riga 2")) << r.error.toStdString();
    }
}

// 8192 bytes of x stand where the SQLite file goes: the open fails naming the program and path,
// and the file keeps every byte.
TEST_F(Alias, ANonDatabaseFileIsReportedAndLeftAlone) {
    QDir().mkpath(dataFolder());
    const QString path = QDir(dataFolder()).filePath("orvdata");
    const QByteArray content(8192, 'x');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    DatabaseAlias alias;
    alias.sqliteFile = path;
    TDataModule1 data;
    EXPECT_FALSE(data.open(alias));
    EXPECT_FALSE(data.isOpen());
    EXPECT_TRUE(data.lastError().contains("orvessa"));
    EXPECT_TRUE(data.lastError().contains(path)) << data.lastError().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    EXPECT_EQ(data.listRows(TableId::Programmi).size(), 0);
}

// Nothing listens on this host path under the root, so the connection fails.
TEST_F(Alias, AnUnreachableServerIsReportedWithoutThePassword) {
    DatabaseAlias alias;
    alias.engine = DatabaseEngine::Postgres;
    alias.host = root.filePath("no-server-here");
    alias.password = "s3cret!";
    TDataModule1 data;
    EXPECT_FALSE(data.open(alias));
    const QString message = data.lastError();
    EXPECT_TRUE(message.contains("orvessa") && message.contains("orvdata"))
        << message.toStdString();
    EXPECT_FALSE(message.contains("s3cret!"));
}

} // namespace
