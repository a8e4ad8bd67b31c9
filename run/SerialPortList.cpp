#include "SerialPortList.h"

#include "ComPorts.h"

#include <QStringList>

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kHighestPort = 99;

bool isInPortsFolder(const std::string& path) {
    const std::string folder = comPortsFolder();
    return path.compare(0, folder.size(), folder) == 0;
}

// A device node that cannot be opened (no permission, busy) is given the benefit of the doubt.
bool hasUart(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    serial_struct info{};
    const bool known = ::ioctl(fd, TIOCGSERIAL, &info) != 0 || info.type != PORT_UNKNOWN;
    ::close(fd);
    return known;
}

bool portPresent(int portNumber) {
    const std::optional<std::string> path = comDevicePath(portNumber);
    struct stat status {};
    if (!path || ::stat(path->c_str(), &status) != 0)
        return false;
    return isInPortsFolder(*path) || hasUart(*path);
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
