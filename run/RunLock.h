#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// The lock of the Orv that runs on the user's archive: the window holds it from its start to its
// end, and the command line's program commands take it before they write, so that an import never
// changes the archive under a window that runs on it. The lock file is orv.lock in
// $XDG_DATA_HOME/Quarvel, beside the archive Orv opens by default; one left by a process that
// died is taken over.
QString runLockPath();

struct RunLock {
    std::unique_ptr<QLockFile> lock; // null when it was not taken
    QString problem;                 // why not: another Orv holds it, or the file cannot be made
};

// Takes the lock at once, making its folder where there is none, and keeps it until the lock is
// destroyed.
RunLock takeRunLock();
