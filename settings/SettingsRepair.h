#pragma once

#include "MachineSettings.h"

// For a technician mending a store that loadSettings could not take whole: every value that can be
// used is read, also past a text where a number belongs (that key alone keeps its default), so
// the installation dialog shows the stored values and not defaults in their place. The record is
// marked incomplete as loadSettings marks it.
SettingsOutcome loadSettingsForRepair(MachineSettings& settings, const ISettingsStore& store);
