#pragma once

#include <optional>
#include <string>

// Which device stands behind "COM n". A link named COMn in the ports folder
// ($XDG_CONFIG_HOME/Quarvel/ports, or ~/.config/Quarvel/ports) wins, so that an installation can
// point any COM number at a USB adapter or a pseudo-terminal; otherwise COM n is /dev/ttyS<n-1>.
// Numbers 0 and above 99 name no port at all (nullopt).
std::optional<std::string> comDevicePath(int portNumber);

// The folder searched for the COMn links.
std::string comPortsFolder();
