#pragma once

#include "../link/WaitFor.h"
#include "ControlChannel.h"
#include "ControllerTexts.h"
#include "LineSet.h"
#include "Messenger.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Points XDG_CONFIG_HOME at a fresh folder for as long as it lives, so that the simulator's COM
// links and the program's port lookup meet there and nowhere else.
class TemporaryConfigHome {
public:
    TemporaryConfigHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvsim-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder in " + pattern);
        }
        folder_ = pattern;
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
            previous_ = previous;
        }
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ~TemporaryConfigHome() {
        if (previous_) {
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TemporaryConfigHome(const TemporaryConfigHome&) = delete;
    TemporaryConfigHome& operator=(const TemporaryConfigHome&) = delete;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    std::optional<std::string> previous_;
};

// The whole simulated machine on pseudo-terminals: controller on COM1, scanner on COM2, reject
// station on COM3, under a temporary XDG_CONFIG_HOME.
struct SimulatedMachine {
    SimulatedMachine(sim::Controller::Options controller, sim::RejectStation::Options reject,
                     bool pacing)
        : machine(std::move(controller), reject)
        , lines(machine, sim::PortNumbers{}, sim::LineSpeeds{}, pacing) {
        channel.setPlugs(&lines);
    }

    TemporaryConfigHome home;
    sim::Machine machine;
    sim::LineSet lines;
    sim::ControlChannel channel{machine};
};

// Records what the link would have shown the operator.
class RecordingMessenger : public Messenger {
public:
    void beep() override { ++beeps; }
    void showError(const std::string& text) override { errors.push_back(text); }

    int beeps = 0;
    std::vector<std::string> errors;
};

// A controller that gets through its start-up states quickly and grades briskly.
inline sim::Controller::Options quickController() {
    sim::Controller::Options options;
    options.standbyTime = options.encoderWaitTime = options.tareTime =
        std::chrono::milliseconds(30);
    options.streamPeriod = std::chrono::milliseconds(20);
    options.cupRate = 400;
    return options;
}
