#pragma once

#include "Controller.h"
#include "RejectStation.h"
#include "Scanner.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

// The three simulated devices and the lock that every user of them takes: the line runners and
// the control channel.
struct Machine {
    Machine(Controller::Options controllerOptions, RejectStation::Options rejectOptions)
        : controller(std::move(controllerOptions))
        , reject(rejectOptions) {}

    Controller controller;
    RejectStation reject;
    Scanner scanner;
    std::mutex mutex;
};

// The devices' lines, as plugs a technician can pull and put back.
enum class DeviceLine { Controller, Scanner, Reject };

class LinePlugs {
public:
    virtual ~LinePlugs() = default;
    // Closes the device's line and removes its COM link, as an unplugged adapter goes away.
    // False when the device has no line or it is already unplugged.
    virtual bool unplug(DeviceLine line) = 0;
    // A fresh line and link for the device; false when it has no line or is plugged in.
    virtual bool plug(DeviceLine line) = 0;
};

// One line of the control channel, read.
struct ControlCommand {
    enum class Action {
        Help,
        Status,
        Power, // flag: on
        EndLot,
        Scan,    // text: the code
        Board,   // number: code 0-3; text: version
        CupRate, // number: tenths of a cup per second
        Fault,   // fault
        ClearFaults,
        RejectError, // number: code; flag: every answer until cleared, else the next one
        RejectNoError,
        RejectCycle,    // flag: on
        RejectDecimals, // number: code 0-3
        RejectGrowth,   // flag: on
        RejectFollow,   // the reject weight grows while the controller reports "4"
        RejectSilent,   // flag: the station answers nothing
        Unplug,         // number: the DeviceLine
        Plug,           // number: the DeviceLine
        HoldAnswer,     // number: the DeviceLine; text: how the command line starts
        ReleaseAnswer,  // number: the DeviceLine
        Quit,
    };

    Action action = Action::Help;
    int number = 0;
    bool flag = false;
    std::string text;
    ControllerFault fault = ControllerFault::NoEcho;
};

// A command, or a message saying what is wrong with the line.
struct ParsedCommand {
    std::optional<ControlCommand> command;
    std::string error;
};

ParsedCommand parseControlCommand(std::string_view line);

// Text commands that drive the simulated machine, as typed on standard input or sent to the
// control socket; each gets a reply of one or more lines ended by LF.
class ControlChannel {
public:
    struct Reply {
        std::string text;
        bool quit = false;
    };

    explicit ControlChannel(Machine& machine);
    // The lines the unplug and plug commands act on; without them those commands are refused.
    void setPlugs(LinePlugs* plugs) { plugs_ = plugs; }

    Reply handle(std::string_view line);
    // Lets rejected fruit reach the reject station while the grading machine works, unless the
    // operator took the weight growth over by hand. Called a few times a second.
    void followMachine();

    static const char* help();

private:
    std::string execute(const ControlCommand& command);
    std::string status() const;

    std::string replug(const ControlCommand& command);

    Machine& machine_;
    LinePlugs* plugs_ = nullptr;
    bool rejectFollowsMachine_ = true;
};

} // namespace sim
