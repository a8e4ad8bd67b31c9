#include "MachineSettings.h"

#include "ServicePassword.h"

namespace {

// Shown in the information window of a machine whose notice was never set.
constexpr char kDefaultCopyright[] = "Copyright © Quarvel - Tutti i diritti riservati";

} // namespace

MachineSettings::MachineSettings()
    : copyrigth(QString::fromUtf8(kDefaultCopyright))
    , password_inst(defaultServicePasswordHash()) {}

MachineSettings& machineSettings() {
    static MachineSettings settings;
    return settings;
}
