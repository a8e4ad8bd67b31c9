/*
 * Lists the COM numbers present by testing each of 1 to 99 and joining the hits with commas. The
 * default test resolves a number to a device path and requires that path to exist. It then accepts
 * the path outright when it lies in the ports folder; otherwise sysfs must show a UART behind its
 * tty name.
 */
#include "SerialPortList.h"

#include "ComPorts.h"

#include <QStringList>

#include <fstream>
#include <linux/serial.h>
#include <sys/stat.h>

namespace {

constexpr int kHighestPort = 99;
constexpr char kTtyClassFolder[] = "/sys/class/tty";

bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

bool isInPortsFolder(const std::string& path) {
    const std::string folder = comPortsFolder();
    // Prefix match: true when the path begins with the ports folder's text.
    return path.compare(0, folder.size(), folder) == 0;
}

std::string ttyName(const std::string& devicePath) {
    // "/dev/ttyS1" gives "ttyS1". With no slash, rfind returns npos and npos + 1 wraps to 0, so
    // the whole path is taken as the name.
    return devicePath.substr(devicePath.rfind('/') + 1);
}

bool portPresent(int portNumber) {
    const std::optional<std::string> path = comDevicePath(portNumber);
    if (!path || !exists(*path))
        return false;
    return isInPortsFolder(*path) || uartFitted(kTtyClassFolder, ttyName(*path));
}

} // namespace

QString listSerialPorts() {
    return listSerialPorts(portPresent);
}

QString listSerialPorts(const std::function<bool(int)>& present) {
    QStringList numbers;
    for (int n = 1; n <= kHighestPort; ++n) {
        if (present(n))
            numbers << QString::number(n);
    }
    return numbers.join(',');
}

bool uartFitted(const std::string& ttyClassFolder, const std::string& name) {
    const std::string entry = ttyClassFolder + "/" + name;
    if (!exists(entry + "/device"))
        return false;
    std::ifstream typeFile(entry + "/type");
    int type = PORT_UNKNOWN;
    // A missing or unreadable type file makes the extraction fail, so the port counts as not
    // fitted.
    return typeFile >> type && type != PORT_UNKNOWN;
}
