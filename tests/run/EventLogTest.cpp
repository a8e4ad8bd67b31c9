#include "EventLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2026, 3, 7), QTime(14, 5, 9));

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EventLog, EntryIsStampMessageAndItsOwnLineEnd) {
    const std::string entry = logEntry(kWhen, "start KL2\r\n");
    const std::string stamp = entry.substr(0, entry.find(" | "));
    EXPECT_NE(stamp.find('/'), std::string::npos) << stamp;
    EXPECT_EQ(stamp.find_first_of(".-"), std::string::npos) << stamp;
    EXPECT_NE(stamp.find("14:05:09"), std::string::npos) << stamp;
    EXPECT_EQ(entry.substr(stamp.size()), " | start KL2\r\n");
}

TEST(EventLog, LongEntryIsCutAt255BytesLineEndIncluded) {
    const std::string entry = logEntry(kWhen, std::string(300, 'x') + "\r\n");
    EXPECT_EQ(entry.size(), 255u);
    EXPECT_EQ(entry.back(), 'x');
}

TEST(EventLog, AppendsToAFileItCreates) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kl2.log"));
    appendLogEntry(path, kWhen, "start KL2\r\n");
    appendLogEntry(path, kWhen, "Stop Kl2\r\n");
    const QByteArray text = readAll(path);
    EXPECT_EQ(text.count("\r\n"), 2);
    EXPECT_TRUE(text.endsWith(" | Stop Kl2\r\n")) << text.constData();
}

TEST(EventLog, UnwritableLogIsSkipped) {
    QTemporaryDir dir;
    // A folder in the log's place and a log in a missing folder: neither can be written.
    for (const QString& path : {dir.path(), dir.filePath(QStringLiteral("missing/kl2.log"))})
        appendLogEntry(path, kWhen, "lost\r\n");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/kl2.log"))));
}

} // namespace
