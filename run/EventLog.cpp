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
    if (entry.size() > kMaxEntryBytes)
        entry.resize(kMaxEntryBytes);
    return entry;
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
