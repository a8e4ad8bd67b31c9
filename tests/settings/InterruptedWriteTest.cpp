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

TEST(InterruptedWrite, TheFileHoldsTheLastOrTheNextCompleteVersion) {
    TempFolder folder;
    const QString path = folder.path("Quarvel/settings.reg");
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE(round);
        QProcess saver;
        saver.start(QStringLiteral(ORV_SAVE_LOOP), {path});
        ASSERT_TRUE(saver.waitForReadyRead(10000)) << qPrintable(saver.readAllStandardError());
        QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
        saver.kill();
        saver.waitForFinished();
        const QList<QByteArray> printed = saver.readAllStandardOutput().trimmed().split('\n');
        const int lastReported = printed.last().toInt();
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

} // namespace
