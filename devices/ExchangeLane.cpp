#include "ExchangeLane.h"

#include <QAbstractEventDispatcher>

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

void wakeNestedLoops() {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

void ExchangeLane::deliverFinished() {
    // One piece per posted delivery: a box its messages or its flow open runs a modal loop, and
    // the deliveries posted meanwhile take the pieces that come after it.
    Piece piece;
    if (!takeFinished(piece)) {
        return; // a shut-down has handed it back already
    }
    // A modal loop started from inside a posted event does not deliver the events posted before
    // it (Qt 6.4 on GLib) until something wakes the dispatcher again; the next piece's delivery
    // may already be one of them.
    wakeNestedLoops();
    if (!closing_) {
        replay(piece.messages, shownBy_);
    }
    // Whatever happened behind the box (even a shut-down), the flow is owed its result; nothing
    // of the lane is touched from here on.
    piece.finish();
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
