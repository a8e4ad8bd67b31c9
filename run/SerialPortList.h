#pragma once

#include <QString>
#include <functional>
#include <string>

// The COM numbers 1-99 present on this PC, in ascending order, as "1,3,4" (empty when none).
// A number counts when its device exists: a link in the ports folder counts as it stands (it
// was put there on purpose), while a built-in /dev/ttyS<n-1> counts only when the kernel
// reports a UART behind it, since Linux creates those nodes whether or not hardware is fitted.
// No line is opened: opening one raises its modem lines, which a device on it would see.
QString listSerialPorts();

// The same list over any presence test (for the port numbers 1-99).
QString listSerialPorts(const std::function<bool(int portNumber)>& present);

// Whether the tty class folder of sysfs (/sys/class/tty) shows a UART behind the tty named
// ("ttyS1"): the entry has a device and a port type other than unknown. The kernel keeps an entry
// with type 0 for every built-in port it reserves, fitted or not.
bool uartFitted(const std::string& ttyClassFolder, const std::string& ttyName);
