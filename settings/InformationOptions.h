#pragma once

#include <optional>

// Command-line options that answer on standard output and end the program before its
// application object, windows, ports or archive exist, so that they need no display and touch
// nothing of the machine. Each returns the exit code when its option was given (0, or 1 when
// standard output did not take the answer), nothing otherwise.

// "--version": prints versionLine ("Orv 0.1").
std::optional<int> answerVersionOption(int argc, char* argv[], const char* versionLine);

// "--paths": prints where the program finds its shipped files, one "<kind>=<folder>" line each
// (modules, manual, samples), so that an installation can be checked from a script.
std::optional<int> answerPathsOption(int argc, char* argv[]);
