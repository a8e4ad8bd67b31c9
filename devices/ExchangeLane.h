#pragma once

#include "DeferredMessenger.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// One device's I/O thread. Work runs there one piece at a time, in the order it was submitted;
// when a piece is done its finish runs on the user-interface thread, after the messages the work
// recorded have been shown. Finishes start in the order their work ended, but none waits for
// another: while one flow has a box up (its modal loop still delivering events), the pieces done
// meanwhile reach their own flows, so a box never stops the polling loop.
//
// shutDown ends the lane: it interrupts the work that is running, drops the work not yet started,
// and runs every finish still owed before it returns (without showing messages), so nobody who
// waits on the lane is left waiting.
class ExchangeLane : public QObject {
    Q_OBJECT
public:
    // name: the I/O thread's name (for debuggers and ps); at most 15 characters are kept.
    ExchangeLane(const std::string& name, Messenger& shownBy);
    ~ExchangeLane() override;
    ExchangeLane(const ExchangeLane&) = delete;
    ExchangeLane& operator=(const ExchangeLane&) = delete;

    // Where the device reports while its work runs on the I/O thread.
    Messenger& deviceMessenger() { return deviceMessenger_; }

    // Only while the lane is open; finish runs on the user-interface thread whether work ran or
    // not (work does not run once the lane shuts down).
    void submit(std::function<void()> work, std::function<void()> finish);
    bool closed() const { return closing_; }
    // interrupt cuts the device's line off, from this thread, while the work may be running.
    void shutDown(const std::function<void()>& interrupt);

private:
    struct Piece {
        std::function<void()> work;
        std::function<void()> finish;
        OperatorMessages messages;
    };

    void runWorker();
    void deliverFinished();
    bool takeFinished(Piece& piece);

    Messenger& shownBy_;
    DeferredMessenger deviceMessenger_;
    bool closing_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::deque<Piece> waiting_;
    std::deque<Piece> finished_;
    std::thread worker_;
};

// Makes the next modal loop (a box) deliver the events already posted: with Qt 6.4 on GLib, a
// loop started from inside a posted event leaves those alone until the dispatcher is woken.
void wakeNestedLoops();
