#pragma once

#include "IPort.h"
#include "ScannerLines.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The barcode scanner's reader: a thread that polls the auxiliary port every 2 s and queues the
// codes for the main window. The object owns its thread: Terminate (and the destructor) wake and
// join it, so the thread never outlives the port and queue it uses.
class tPolling {
public:
    static constexpr int kBaud = 9600;
    static constexpr int kBytesPerPoll = 25;
    static constexpr std::chrono::milliseconds kPollInterval{2000};

    // A port number of 0 or less means no scanner: the thread then stays idle.
    explicit tPolling(int portNumber);
    tPolling(std::unique_ptr<IPort> port, int portNumber,
             std::chrono::milliseconds pollInterval = kPollInterval);
    ~tPolling();
    tPolling(const tPolling&) = delete;
    tPolling& operator=(const tPolling&) = delete;

    void Start();
    int PendingCodes() const;
    // The oldest queued code, removed from the queue; empty when there is none.
    std::string TakeCode();
    void Terminate();

private:
    void run();
    void pollOnce();

    std::unique_ptr<IPort> port_;
    const int portNumber_;
    const std::chrono::milliseconds pollInterval_;
    ScannerLines lines_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool terminated_ = false;
    std::deque<std::string> codes_;
    std::thread thread_;
};
