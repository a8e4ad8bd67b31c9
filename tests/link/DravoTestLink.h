#pragma once

#include "ScriptedPort.h"
#include "clDravo.h"

#include <memory>
#include <string>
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
