#include "EventLog.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <array>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxEntryBytes = 255;

// The system's order of day, month and year, in digits, with "/" between them whatever the
// system writes there (some locales use "." or "-", or spell the month out).
QString slashedShortDate(const QDate& date) {
    const QString system = QLocale::system().dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, QString>, 3> parts{
        {{system.indexOf('d'), QStringLiteral("dd")},
         {system.indexOf('M'), QStringLiteral("MM")},
         {system.indexOf('y'), QStringLiteral("yyyy")}}};
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return date.toString(parts[0].second + '/' + parts[1].second + '/' + parts[2].second);
}

} // namespace

std::string logEntry(const QDateTime& when, const std::string& message) {
    const QString stamp =
        slashedShortDate(when.date()) + ' ' + when.time().toString(QStringLiteral("HH:mm:ss"));
    std::string entry = stamp.toStdString() + " | " + message;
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
