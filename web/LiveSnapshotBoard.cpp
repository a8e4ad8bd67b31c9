#include "LiveSnapshotBoard.h"

void LiveSnapshotBoard::publish(std::shared_ptr<const LiveSnapshot> snapshot) {
    // The old snapshot may be the last reference: let it go outside the lock.
    std::shared_ptr<const LiveSnapshot> previous;
    {
        const std::lock_guard lock(mutex_);
        previous = std::exchange(snapshot_, std::move(snapshot));
    }
}

std::shared_ptr<const LiveSnapshot> LiveSnapshotBoard::current() const {
    const std::lock_guard lock(mutex_);
    return snapshot_;
}
