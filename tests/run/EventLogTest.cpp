/*
 * Tests how a log entry is built and appended. An entry is a time stamp, " | " and the message, at
 * most 255 bytes with its CR LF kept. Appending creates the file, puts each entry on a line of its
 * own, and skips a path that cannot be written.
 */
#include "EventLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QDateTime kWhen(QDate(2026, 3, 7), QTime(14, 5, 9));

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EventLog, EntryIsStampMessageAndItsOwnLineEnd) {
    const std::string entry = logEntry(kWhen, "start KL2\r\n");
    // The stamp is everything before the first " | ". It must use '/' between date parts, never
    // '.' or '-', and carry the time as 14:05:09.
    const std::string stamp = entry.substr(0, entry.find(" | "));
    EXPECT_NE(stamp.find('/'), std::string::npos) << stamp;
    EXPECT_EQ(stamp.find_first_of(".-"), std::string::npos) << stamp;
    EXPECT_NE(stamp.find("14:05:09"), std::string::npos) << stamp;
    EXPECT_EQ(entry.substr(stamp.size()), " | start KL2\r\n");
}

struct LongMessage {
    const char* name;
    std::string message;
    std::size_t leastBytes; // 255 but for the half of a character left off
};

class LongEntry : public ::testing::TestWithParam<LongMessage> {};

// A message too long for an entry loses its end, never its CR LF, and no character is cut in
// half ("è" is two bytes: 255 would end inside one).
TEST_P(LongEntry, IsCutTo255BytesKeepingItsLineEnd) {
    const std::string entry = logEntry(kWhen, GetParam().message);
    EXPECT_LE(entry.size(), 255u);
    EXPECT_GE(entry.size(), GetParam().leastBytes);
    EXPECT_TRUE(entry.ends_with("\r\n")) << entry;
    EXPECT_EQ(std::count(entry.begin(), entry.end(), '\n'), 1);
    // A round trip through QString replaces any invalid UTF-8 sequence, so an entry that comes
    // back equal was not cut inside a character.
    EXPECT_TRUE(QString::fromStdString(entry).toStdString() == entry) << "not valid UTF-8";
}

INSTANTIATE_TEST_SUITE_P(
    Messages, LongEntry,
    ::testing::Values(LongMessage{"Ascii300", std::string(300, 'x') + "\r\n", 255},
                      LongMessage{"Ascii254", std::string(254, 'x') + "\r\n", 255},
                      LongMessage{"TwoByteCharacters",
                                  [] {
                                      // 150 copies of the two-byte "è" make 300 bytes. A cut at
                                      // 255 would split a character, so the entry may stop at 254.
                                      std::string text;
                                      for (int i = 0; i < 150; ++i)
                                          text += "\xc3\xa8";
                                      return text + "\r\n";
                                  }(),
                                  254}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventLog, EntryAfterALongOneStartsALineOfItsOwn) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kl2.log"));
    appendLogEntry(path, kWhen, std::string(300, 'x') + "\r\n");
    appendLogEntry(path, kWhen, "Stop Kl2\r\n");
    const QList<QByteArray> lines = readAll(path).split('\n');
    ASSERT_EQ(lines.size(), 3) << "two lines and nothing after the last line end";
    EXPECT_EQ(lines[0].size(), 254) << "255 bytes with its LF";
    EXPECT_TRUE(lines[0].endsWith("x\r"));
    // The second line, plus the LF that split removed, must equal a fresh entry of the same
    // message, so nothing of the long entry ran into it.
    EXPECT_EQ(QByteArray(logEntry(kWhen, "Stop Kl2\r\n").c_str()), lines[1] + '\n');
    EXPECT_TRUE(lines[2].isEmpty());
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
    // The test passes when neither call ends the program and no log appears in the missing folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/kl2.log"))));
}

} // namespace
