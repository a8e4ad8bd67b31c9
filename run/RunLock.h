#pragma once

#include <QString>

// The lock of the Orv processes that run on the user's archive, so that an import never changes
// the archive under a window that runs on it. The lock file is orv.lock in $XDG_DATA_HOME/Quarvel,
// beside the archive Orv opens by default, and the lock is the kernel's (flock) on it: every window
// holds it shared from its start to its end, the command line's program commands take it
// exclusive before they write. The kernel drops the lock of a process that ends however it ends,
// so nothing is ever stale, and what the file holds does not matter.
QString runLockPath();

enum class RunLockUse {
    Shared,    // a window: any number of them at once
    Exclusive, // a command: none else
};

// A lock taken, or why not. It is kept until the object is destroyed; the descriptor is not
// inherited by the programs Orv starts.
class RunLock {
public:
    RunLock() = default;
    RunLock(RunLock&& other) noexcept;
    RunLock& operator=(RunLock&&) = delete;
    RunLock(const RunLock&) = delete;
    ~RunLock();

    bool held() const { return fd_ >= 0; }
    // Why it was not taken: another Orv holds it, or the file cannot be made or opened (with the
    // system's reason).
    const QString& problem() const { return problem_; }

private:
    friend RunLock takeRunLock(RunLockUse use);
    int fd_ = -1;
    QString problem_;
};

// Takes the lock at once, without waiting, making its folder where there is none.
RunLock takeRunLock(RunLockUse use);
