/*
 * Maps a COM port number to a device path. An entry named COMn in a per-user config folder is
 * preferred; otherwise serial devices are counted from zero.
 */
#include "ComPorts.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

constexpr int kLastPort = 99;

std::string configHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && *xdg != '\0') {
        return xdg;
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.config";
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

std::string comPortsFolder() {
    return configHome() + "/Quarvel/ports";
}

std::optional<std::string> comDevicePath(int portNumber) {
    if (portNumber < 1 || portNumber > kLastPort) {
        return std::nullopt;
    }
    const std::string link = comPortsFolder() + "/COM" + std::to_string(portNumber);
    if (exists(link)) {
        return link;
    }
    // COM numbers start at 1 and ttyS at 0: COM1 is /dev/ttyS0, COM12 is /dev/ttyS11.
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}
