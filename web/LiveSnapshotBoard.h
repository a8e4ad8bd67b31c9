#pragma once

#include "LiveSnapshot.h"

#include <memory>
#include <mutex>

// Where the run leaves its latest snapshot for the web thread. The run replaces it after each
// reading; a reader keeps the one it took for as long as it needs it, whole, whatever comes next.
class LiveSnapshotBoard {
public:
    void publish(std::shared_ptr<const LiveSnapshot> snapshot);
    // Nothing until the first publication.
    std::shared_ptr<const LiveSnapshot> current() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const LiveSnapshot> snapshot_;
};
