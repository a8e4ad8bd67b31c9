#include "EventLog.h"

#include "RegionalFormats.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxEntryBytes = 255;

} // namespace

std::string logEntry(const QDateTime& when, const std::string& message) {
    std::string entry = dateTimeText(when).toStdString() + " | " + message;
    if (entry.size() <= kMaxEntryBytes)
        return entry;
    // The message is cut, never its line end: without it the next entry would run on in the
    // same line. Nor is a character cut in half.
    const std::string lineEnd = message.ends_with("\r\n") ? "\r\n" : "";
    std::size_t kept = kMaxEntryBytes - lineEnd.size();
    while (kept > 0 && (static_cast<unsigned char>(entry[kept]) & 0xC0) == 0x80)
        --kept;
    entry.resize(kept);
    return entry + lineEnd;
}

void appendLogEntry(const QString& path, const QDateTime& when, const std::string& message) {
    const std::string entry = logEntry(when, message);
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, entry.data(), entry.size());
    ::close(fd);
}

void logEvent(const std::string& message) {
    appendLogEntry(QStringLiteral("kl2.log"), QDateTime::currentDateTime(), message);
}
