#pragma once

#include "IPort.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

// An in-memory serial line that plays a device: it echoes what it is configured to echo, answers
// complete lines from a script, and records every byte written. Thread-safe, because stream
// readers read while the main thread writes the stop command. Read waits up to 1 ms like cPort.
class ScriptedPort : public IPort {
public:
    bool Open() override { return openResult; }
    void Close() override {}

    bool Write(const std::string& text) override {
        std::lock_guard lock(mutex_);
        ++writeAttempts;
        if (failWrites) {
            return false;
        }
        const std::string sent = text.substr(0, kBufferSize);
        written_ += sent;
        for (char c : sent) {
            onByte(c);
        }
        return true;
    }

    bool LineLost() const override { return lost; }

    bool Read(std::string& out, int maxCount) override {
        out.clear();
        std::unique_lock lock(mutex_);
        releaseDueAnswers();
        if (incoming_.empty()) {
            arrived_.wait_for(lock, std::chrono::milliseconds(1));
        }
        while (!incoming_.empty() && static_cast<int>(out.size()) < maxCount) {
            out += incoming_.front();
            incoming_.pop_front();
        }
        return !out.empty();
    }

    // Bytes the device sends on its own (a stream, a late answer, noise).
    void feed(const std::string& bytes) {
        std::lock_guard lock(mutex_);
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        arrived_.notify_all();
    }

    // The answer sent after the device receives line + CR. Lines without an answer get a lone CR.
    void answer(const std::string& line, const std::string& reply) {
        std::lock_guard lock(mutex_);
        answers_[line] = reply;
    }

    std::string written() const {
        std::lock_guard lock(mutex_);
        return written_;
    }
    void clearWritten() {
        std::lock_guard lock(mutex_);
        written_.clear();
    }

    // How long the device takes before an answer starts to come.
    std::chrono::milliseconds answerDelay{0};

    bool openResult = true;
    bool failWrites = false;
    bool lost = false;       // what LineLost reports
    int writeAttempts = 0;   // Write calls, failed ones included
    bool echo = true;        // echo every character but CR
    bool answerLines = true; // answer complete lines (else stay silent after CR)
    // When set, decides per received character whether it is echoed (overrides echo).
    std::function<bool(char)> echoFilter;

private:
    void onByte(char c) {
        if (c == '\r') {
            if (answerLines) {
                auto it = answers_.find(line_);
                const std::string reply = it != answers_.end() ? it->second : std::string("\r");
                delayed_.emplace_back(std::chrono::steady_clock::now() + answerDelay, reply);
                releaseDueAnswers();
            }
            line_.clear();
        } else {
            line_ += c;
            if (echoFilter ? echoFilter(c) : echo) {
                incoming_.push_back(c);
            }
        }
        arrived_.notify_all();
    }

    void releaseDueAnswers() {
        const auto now = std::chrono::steady_clock::now();
        while (!delayed_.empty() && delayed_.front().first <= now) {
            const std::string& reply = delayed_.front().second;
            incoming_.insert(incoming_.end(), reply.begin(), reply.end());
            delayed_.pop_front();
        }
    }

    mutable std::mutex mutex_;
    std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> delayed_;
    std::condition_variable arrived_;
    std::deque<char> incoming_;
    std::map<std::string, std::string> answers_;
    std::string line_;
    std::string written_;
};
