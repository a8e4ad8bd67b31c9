#pragma once

#include "IPort.h"
#include "Messenger.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A line that stays silent: reads wait a millisecond and bring nothing, as a device switched off.
class SilentLine : public IPort {
public:
    bool Open() override { return true; }
    void Close() override { closed = true; }
    bool Write(const std::string&) override { return true; }
    bool Read(std::string& out, int) override {
        out.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }
    bool closed = false;
};

// A device for the lane's tests: it notes which thread ran each operation and in what order.
class LaneTestDevice {
public:
    LaneTestDevice(std::unique_ptr<IPort> port, Messenger& messenger)
        : port_(std::move(port))
        , messenger_(messenger) {}

    int Echo(int value) {
        note("echo " + std::to_string(value));
        return value;
    }
    // Waits for an answer that never comes, as an exchange with a switched-off device does.
    bool AwaitAnswer(std::chrono::milliseconds timeout) {
        note("await");
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string got;
        while (std::chrono::steady_clock::now() < deadline && !port_->LineLost()) {
            if (port_->Read(got, 1)) {
                return true;
            }
        }
        messenger_.beep();
        messenger_.showError("no answer");
        return false;
    }
    bool Fail(const std::string& message) {
        note("fail");
        messenger_.beep();
        messenger_.showError(message);
        return false;
    }
    int Throw() { throw std::runtime_error("device fault"); }
    void Close() { port_->Close(); }

    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<std::thread::id> threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    void note(const std::string& call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        threads_.push_back(std::this_thread::get_id());
    }

    std::unique_ptr<IPort> port_;
    Messenger& messenger_;
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<std::thread::id> threads_;
};

// Runs the event loop until the condition holds; false after the limit.
template <typename Condition>
bool processUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
