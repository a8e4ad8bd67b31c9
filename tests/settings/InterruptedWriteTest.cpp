#include "SettingsTestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr int kKills = 12;

// The version the file holds, provided every value belongs to that same version.
std::optional<int> consistentVersion(const SettingsTree& tree) {
    const SettingsSection* orv = tree.section("orv");
    if (orv == nullptr || orv->find("version") == nullptr) {
        return std::nullopt;
    }
    const int version = orv->find("version")->integer();
    for (const NamedValue& entry : orv->values()) {
        if (entry.name != "version" && entry.value.text() != QString::number(version)) {
            return std::nullopt;
        }
    }
    return orv->values().size() > 1 ? std::optional<int>(version) : std::nullopt;
}

// Starts a process that saves the file again and again and kills it at a random moment once it
// has saved at least once; the last version it reported saved, 0 when it reported none.
int killSaverMidway(const QString& path) {
    QProcess saver;
    saver.start(QStringLiteral(ORV_SAVE_LOOP), {path});
    if (!saver.waitForReadyRead(10000)) {
        ADD_FAILURE() << qPrintable(saver.readAllStandardError());
        return 0;
    }
    QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
    saver.kill();
    saver.waitForFinished();
    return saver.readAllStandardOutput().trimmed().split('\n').last().toInt();
}

TEST(InterruptedWrite, TheFileHoldsTheLastOrTheNextCompleteVersion) {
    TempFolder folder;
    const QString path = folder.path("Quarvel/settings.reg");
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        const int lastReported = killSaverMidway(path);
        ASSERT_GT(lastReported, 0);

        SettingsTree tree;
        QString error;
        ASSERT_TRUE(FileSettingsStore(path).read(tree, error)) << error.toStdString();
        const std::optional<int> version = consistentVersion(tree);
        ASSERT_TRUE(version.has_value());
        EXPECT_GE(*version, lastReported);
        EXPECT_LE(*version, lastReported + 1);
    }
}

// The temporaries beside the settings file that hold bytes.
QStringList temporariesWithBytes(const QString& path) {
    QStringList names;
    for (const QFileInfo& file : QFileInfo(path).dir().entryInfoList(QDir::Files)) {
        if (file.fileName() != QFileInfo(path).fileName() && file.size() > 0)
            names << file.fileName();
    }
    return names;
}

TEST(InterruptedWrite, TheNextSaveTakesAwayWhatAKilledSaveLeft) {
    TempFolder folder;
    const QString path = folder.path("Quarvel/settings.reg");
    // A kill lands mostly while a version goes to the disk, which takes the longest.
    for (int attempt = 0; attempt < kKills && temporariesWithBytes(path).isEmpty(); ++attempt)
        ASSERT_GT(killSaverMidway(path), 0);
    ASSERT_FALSE(temporariesWithBytes(path).isEmpty()) << "no kill landed inside a save";

    // The killed writer's lock died with it: the next save takes its temporary away at once.
    QString error;
    ASSERT_TRUE(FileSettingsStore(path).write(SettingsTree(), error)) << error.toStdString();
    EXPECT_EQ(temporariesWithBytes(path), QStringList());
}

} // namespace
