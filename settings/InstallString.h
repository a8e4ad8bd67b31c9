#pragma once

#include <QString>

struct MachineSettings;

// The 103 characters every controller takes: lines, exits, cups, encoder windows, weight factors,
// magnet drive and exit distances. A number wider than its field keeps all its digits and pushes
// the rest right.
QString installStringBase(const MachineSettings& settings);

// What newer boards take after the base: the tare letter ("L" per line, "T" per cup, or the
// incremental step digit) and the magnet on-time in two digits.
QString installStringTail(const MachineSettings& settings);

// The base, followed by the tail when the settings ask for it.
QString buildInstallString(const MachineSettings& settings);
