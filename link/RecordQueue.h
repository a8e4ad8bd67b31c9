#pragma once

#include <deque>
#include <mutex>
#include <utility>

// Records handed from a reader thread to the main thread, oldest first.
template <typename Record> class RecordQueue {
public:
    void Push(Record record) {
        std::lock_guard lock(mutex_);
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

private:
    std::mutex mutex_;
    std::deque<Record> records_;
};
