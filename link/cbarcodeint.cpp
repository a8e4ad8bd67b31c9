/*
 * Polls the scanner on its own thread. Start launches the thread, and each poll reads up to
 * kBytesPerPoll bytes and lets ScannerLines turn them into at most one code. Any code is queued
 * under the mutex, and PendingCodes and TakeCode read it from there. Terminate sets the flag under
 * the mutex, then wakes and joins the thread.
 */
#include "cbarcodeint.h"

#include "clPort.h"

tPolling::tPolling(int portNumber)
    : tPolling(std::make_unique<cPort>(portNumber, kBaud), portNumber) {}

tPolling::tPolling(std::unique_ptr<IPort> port, int portNumber,
                   std::chrono::milliseconds pollInterval)
    : port_(std::move(port))
    , portNumber_(portNumber)
    , pollInterval_(pollInterval) {
    port_->Open();
}

tPolling::~tPolling() {
    Terminate();
}

void tPolling::Start() {
    std::lock_guard lock(mutex_);
    // At most one thread is started, and none after Terminate, so no thread is left that nobody
    // joins.
    if (!thread_.joinable() && !terminated_) {
        thread_ = std::thread(&tPolling::run, this);
    }
}

int tPolling::PendingCodes() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(codes_.size());
}

std::string tPolling::TakeCode() {
    std::lock_guard lock(mutex_);
    if (codes_.empty()) {
        return {};
    }
    std::string code = std::move(codes_.front());
    codes_.pop_front();
    return code;
}

void tPolling::Terminate() {
    {
        std::lock_guard lock(mutex_);
        terminated_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void tPolling::run() {
    const auto terminated = [this] { return terminated_; };
    std::unique_lock lock(mutex_);
    if (portNumber_ <= 0) {
        wake_.wait(lock, terminated);
        return;
    }
    auto nextPoll = std::chrono::steady_clock::now() + pollInterval_;
    // wait_until returns true only once terminated_ is set. Each deadline counts from the previous
    // one, not from now, and pollOnce runs unlocked so that a slow read does not hold up TakeCode.
    while (!wake_.wait_until(lock, nextPoll, terminated)) {
        nextPoll += pollInterval_;
        lock.unlock();
        pollOnce();
        lock.lock();
    }
}

void tPolling::pollOnce() {
    std::string received;
    port_->Read(received, kBytesPerPoll);
    auto code = lines_.Poll(received);
    if (code) {
        std::lock_guard lock(mutex_);
        codes_.push_back(std::move(*code));
    }
}
