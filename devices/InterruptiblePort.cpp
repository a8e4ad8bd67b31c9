#include "InterruptiblePort.h"

#include <chrono>
#include <thread>

bool InterruptiblePort::Write(const std::string& text) {
    return !interrupted_ && inner_->Write(text);
}

void InterruptiblePort::AwaitInput(std::chrono::milliseconds limit) {
    if (!interrupted_) {
        inner_->AwaitInput(limit);
    }
}

bool InterruptiblePort::Read(std::string& out, int maxCount) {
    if (!interrupted_) {
        return inner_->Read(out, maxCount);
    }
    out.clear();
    // Keeps the promise of a read: it waits about a millisecond, so no caller loop spins.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return false;
}
