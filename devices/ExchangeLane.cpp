#include "ExchangeLane.h"

#include <pthread.h>

ExchangeLane::ExchangeLane(const std::string& name, Messenger& shownBy)
    : shownBy_(shownBy)
    , worker_([this] { runWorker(); }) {
    pthread_setname_np(worker_.native_handle(), name.substr(0, 15).c_str());
}

ExchangeLane::~ExchangeLane() {
    shutDown([] {});
}

void ExchangeLane::submit(std::function<void()> work, std::function<void()> finish) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(work), std::move(finish), {}});
    }
    wake_.notify_one();
}

void ExchangeLane::runWorker() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) {
            return; // stopping, and nothing left to hand back
        }
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        if (!stopping_) {
            lock.unlock();
            deviceMessenger_.collectInto(&piece.messages);
            piece.work();
            deviceMessenger_.collectInto(nullptr);
            lock.lock();
        }
        finished_.push_back(std::move(piece));
        QMetaObject::invokeMethod(this, &ExchangeLane::deliverFinished, Qt::QueuedConnection);
    }
}

bool ExchangeLane::takeFinished(Piece& piece) {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) {
        return false;
    }
    piece = std::move(finished_.front());
    finished_.pop_front();
    return true;
}

void ExchangeLane::deliverFinished() {
    if (delivering_) {
        return; // the delivery under way (behind a box) takes this piece in its turn
    }
    delivering_ = true;
    Piece piece;
    while (takeFinished(piece)) {
        if (!closing_) {
            replay(piece.messages, shownBy_);
        }
        piece.finish();
    }
    delivering_ = false;
}

void ExchangeLane::shutDown(const std::function<void()>& interrupt) {
    if (!worker_.joinable()) {
        return;
    }
    closing_ = true;
    interrupt();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    // Everything owed is handed back now: a posted delivery would come after the lane is gone.
    Piece piece;
    while (takeFinished(piece)) {
        piece.finish();
    }
}
