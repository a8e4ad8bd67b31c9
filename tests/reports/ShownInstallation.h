#pragma once

#include "InstallationValues.h"
#include "MachineSettings.h"
#include "kl2inst.h"

// What the installation dialog shows for the settings: the values its "Stampa" prints.
inline InstallationValues shownInstallation(const MachineSettings& settings) {
    TInstallazione dialog;
    dialog.fill(settings, false, true);
    return dialog.shownValues();
}
