/*
 * Times a SQL block in the sqlite3 shell by running the repeated block, subtracting a run fed
 * nothing and dividing by the repeats.
 */
#include "SqliteShell.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace {

// Wall time of one shell run in milliseconds, or negative on failure.
double runShell(const QString& file, const QByteArray& script) {
    QElapsedTimer timer;
    timer.start();
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {file});
    if (!shell.waitForStarted())
        return -1;
    // Query output is discarded so that printing it is not timed.
    shell.write(".output /dev/null\n" + script);
    shell.closeWriteChannel();
    if (!shell.waitForFinished(120000) || shell.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

double shellMilliseconds(const QString& file, const QString& block, int repeats) {
    const double idle = runShell(file, {});
    const double busy = runShell(file, block.repeated(repeats).toUtf8());
    if (idle < 0 || busy < 0)
        return -1;
    // Clamped at zero because noise can make the idle run slower. For example, 520 ms busy, 20 ms
    // idle and 1000 repeats give 0.5 ms.
    return std::max(0.0, busy - idle) / repeats;
}
