#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

// Records handed from a reader thread to the main thread, oldest first. The queue holds at most
// its capacity: when the reader gets ahead of the main thread the oldest record makes room for
// the newest, so what the main thread shows stays current, and the queue counts what it dropped.
template <typename Record> class RecordQueue {
public:
    // Ten seconds of records for a window that takes one per 100 ms tick.
    static constexpr std::size_t kDefaultCapacity = 100;

    explicit RecordQueue(std::size_t capacity = kDefaultCapacity)
        : capacity_(capacity < 1 ? 1 : capacity) {}

    void Push(Record record) {
        std::lock_guard lock(mutex_);
        if (records_.size() == capacity_) {
            records_.pop_front();
            ++dropped_;
        }
        records_.push_back(std::move(record));
    }

    bool Pop(Record& record) {
        std::lock_guard lock(mutex_);
        if (records_.empty()) {
            return false;
        }
        record = std::move(records_.front());
        records_.pop_front();
        return true;
    }

    // Records pushed out unread since the queue was made.
    std::size_t Dropped() const {
        std::lock_guard lock(mutex_);
        return dropped_;
    }

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<Record> records_;
    std::size_t dropped_ = 0;
};
