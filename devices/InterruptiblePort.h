#pragma once

#include "IPort.h"

#include <atomic>
#include <memory>

// A port that can be cut off from another thread: from then on it neither reads nor writes and
// reports the line lost, so that a running exchange ends within a read's wait instead of its
// time-out. Close still closes the real port.
class InterruptiblePort : public IPort {
public:
    explicit InterruptiblePort(std::unique_ptr<IPort> inner)
        : inner_(std::move(inner)) {}

    void Interrupt() { interrupted_ = true; }

    bool Open() override { return !interrupted_ && inner_->Open(); }
    void Close() override { inner_->Close(); }
    bool Write(const std::string& text) override;
    bool Read(std::string& out, int maxCount) override;
    void AwaitInput(std::chrono::milliseconds limit) override;
    bool InputPending() override { return !interrupted_ && inner_->InputPending(); }
    bool LineLost() const override { return interrupted_ || inner_->LineLost(); }

private:
    std::unique_ptr<IPort> inner_;
    std::atomic<bool> interrupted_{false};
};
