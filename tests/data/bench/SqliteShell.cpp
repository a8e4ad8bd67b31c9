#include "SqliteShell.h"

#include <QProcess>
#include <QRegularExpression>

double shellMilliseconds(const QString& file, const QString& script) {
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {file});
    if (!shell.waitForStarted())
        return -1;
    shell.write(QStringLiteral(".output /dev/null\n.timer on\n").toUtf8() + script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(120000) || shell.exitCode() != 0)
        return -1;
    static const QRegularExpression runTime(QStringLiteral("Run Time: real ([0-9.]+)"));
    double seconds = 0;
    // The timer lines go to standard output even while query results are sent elsewhere.
    const QString output =
        QString::fromUtf8(shell.readAllStandardOutput() + shell.readAllStandardError());
    for (auto it = runTime.globalMatch(output); it.hasNext();)
        seconds += it.next().captured(1).toDouble();
    return seconds * 1000.0;
}
