#pragma once

#include "Controller.h"
#include "LineSet.h"
#include "RejectStation.h"

#include <optional>
#include <string>

namespace sim {

// How orvsim was asked to run.
struct SimulatorOptions {
    PortNumbers ports;
    LineSpeeds speeds;
    bool pacing = true;
    Controller::Options controller;
    RejectStation::Options reject;
    // A local socket taking the same commands as standard input; empty for none.
    std::string socketPath;
    // Scan one sample code a few seconds after the machine begins to work (a first run).
    bool demo = false;
};

struct ParsedOptions {
    std::optional<SimulatorOptions> options; // empty on an error or when help was asked for
    std::string error;
    bool help = false;
};

ParsedOptions parseCommandLine(int argc, const char* const argv[]);

const char* commandLineHelp();

} // namespace sim
