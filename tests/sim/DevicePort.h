#pragma once

#include "Device.h"
#include "IPort.h"

#include <mutex>
#include <string>
#include <thread>

// A serial line held in memory with a simulated device at its far end: what the program writes
// reaches the device at once, and a read hands over what the device has sent, waiting about a
// millisecond when nothing is there, as a real port's read does. Safe for a stream reader
// reading while another thread writes.
class DevicePort : public IPort {
public:
    explicit DevicePort(sim::Device& device)
        : device_(device) {}

    bool Open() override { return true; }
    void Close() override {}

    bool Write(const std::string& text) override {
        std::lock_guard lock(mutex_);
        device_.receive(std::string_view(text).substr(0, kBufferSize), sim::Clock::now());
        return true;
    }

    bool Read(std::string& out, int maxCount) override {
        out.clear();
        collect();
        if (empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            collect();
        }
        std::lock_guard lock(mutex_);
        const std::size_t count = std::min(arrived_.size(), static_cast<std::size_t>(maxCount));
        out = arrived_.substr(0, count);
        arrived_.erase(0, count);
        return !out.empty();
    }

private:
    void collect() {
        std::lock_guard lock(mutex_);
        const auto now = sim::Clock::now();
        device_.advance(now);
        arrived_ += device_.takeOutput(now);
    }
    bool empty() {
        std::lock_guard lock(mutex_);
        return arrived_.empty();
    }

    sim::Device& device_;
    std::mutex mutex_;
    std::string arrived_;
};
