#pragma once

#include <optional>

// "--import-programs FILE" and "--choose-program CODE", together (the import first) or alone:
// run on the user's settings and archive without a window, before any window is made. The exit
// code (0 when every command given was done, else 1), or nothing when neither is given.
std::optional<int> runProgramCommands(int argc, char* argv[]);
