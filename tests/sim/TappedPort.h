#pragma once

#include "IPort.h"

#include <memory>
#include <string>

// A port that keeps a copy of every byte written through it and read from it, to see what the
// link really put on the line. For one thread at a time.
class TappedPort : public IPort {
public:
    explicit TappedPort(std::unique_ptr<IPort> inner)
        : inner_(std::move(inner)) {}

    bool Open() override { return inner_->Open(); }
    void Close() override { inner_->Close(); }
    bool Write(const std::string& text) override {
        const bool written = inner_->Write(text);
        if (written) {
            this->written += text.substr(0, kBufferSize);
        }
        return written;
    }
    bool Read(std::string& out, int maxCount) override {
        const bool got = inner_->Read(out, maxCount);
        read += out;
        return got;
    }
    void AwaitInput(std::chrono::milliseconds limit) override { inner_->AwaitInput(limit); }
    bool LineLost() const override { return inner_->LineLost(); }

    void clear() {
        written.clear();
        read.clear();
    }

    std::string written;
    std::string read;

private:
    std::unique_ptr<IPort> inner_;
};
