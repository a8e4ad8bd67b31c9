#pragma once

#include "ScriptedPort.h"
#include "clDravo.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Records what the link tells the operator, in order, so a test sees the beep before the box.
class DravoRecordingMessenger : public Messenger {
public:
    void beep() override { events.push_back("beep"); }
    void showError(const std::string& text) override { events.push_back(text); }

    std::vector<std::string> events;
};

// A controller link on a scripted controller.
struct DravoTestLink {
    DravoTestLink()
        : port(new ScriptedPort)
        , link(std::unique_ptr<IPort>(port), messenger) {}

    DravoRecordingMessenger messenger;
    ScriptedPort* port; // owned by link
    cDravo link;
};

inline std::vector<std::string> beepAndShow(const std::string& message) {
    if (message.empty()) {
        return {};
    }
    return {"beep", message};
}

// Waits for a reader thread to have taken a line; false when it did not within a second.
template <typename Condition> bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
