#pragma once

#include "IPort.h"
#include "PortFactory.h"
#include "clPort.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// What crossed the ports the main window opened: the bytes written to each COM number, and how
// many reads and writes each thread made. Filled from the lanes' threads, read by the test.
class PortTraffic {
public:
    void wrote(int com, const std::string& bytes) {
        std::lock_guard lock(mutex_);
        written_[com] += bytes.substr(0, IPort::kBufferSize);
        ++calls_[std::this_thread::get_id()];
    }
    void read() {
        std::lock_guard lock(mutex_);
        ++calls_[std::this_thread::get_id()];
    }

    void made(int com, int baud) {
        std::lock_guard lock(mutex_);
        speeds_[com] = baud;
    }
    // The speed of the last port made for COM com; 0 when none was.
    int speed(int com) const {
        std::lock_guard lock(mutex_);
        const auto found = speeds_.find(com);
        return found == speeds_.end() ? 0 : found->second;
    }

    std::string written(int com) const {
        std::lock_guard lock(mutex_);
        const auto found = written_.find(com);
        return found == written_.end() ? std::string() : found->second;
    }
    // Forgets what was written and which ports were made.
    void clearWritten() {
        std::lock_guard lock(mutex_);
        written_.clear();
        speeds_.clear();
    }
    // Reads and writes made on the given thread.
    int callsOn(std::thread::id thread) const {
        std::lock_guard lock(mutex_);
        const auto found = calls_.find(thread);
        return found == calls_.end() ? 0 : found->second;
    }
    int calls() const {
        std::lock_guard lock(mutex_);
        int all = 0;
        for (const auto& [thread, count] : calls_)
            all += count;
        return all;
    }

private:
    mutable std::mutex mutex_;
    std::map<int, std::string> written_;
    std::map<int, int> speeds_;
    std::map<std::thread::id, int> calls_;
};

// A serial port that tells the traffic record about every read and every write attempt (a
// failed write included), with the thread that made it.
class RecordingPort : public IPort {
public:
    RecordingPort(int com, int baud, PortTraffic& traffic)
        : port_(com, baud)
        , com_(com)
        , traffic_(traffic) {}

    bool Open() override { return port_.Open(); }
    void Close() override { port_.Close(); }
    bool Write(const std::string& text) override {
        const bool written = port_.Write(text);
        traffic_.wrote(com_, written ? text : std::string());
        return written;
    }
    bool Read(std::string& out, int maxCount) override {
        traffic_.read();
        return port_.Read(out, maxCount);
    }
    bool LineLost() const override { return port_.LineLost(); }
    void AwaitInput(std::chrono::milliseconds limit) override { port_.AwaitInput(limit); }

private:
    cPort port_;
    int com_;
    PortTraffic& traffic_;
};

inline PortFactory recordingPorts(PortTraffic& traffic) {
    return [&traffic](int com, int baud) {
        traffic.made(com, baud);
        return std::make_unique<RecordingPort>(com, baud, traffic);
    };
}
