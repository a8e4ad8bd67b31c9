#pragma once

#include <QString>
#include <functional>

// The COM numbers 1-99 present on this PC, in ascending order, as "1,3,4" (empty when none).
// A number counts when its device exists: a link in the ports folder counts as it stands (it
// was put there on purpose), while a built-in /dev/ttyS<n-1> counts only when the kernel
// reports a UART behind it, since Linux creates those nodes whether or not hardware is fitted.
QString listSerialPorts();

// The same list over any presence test (for the port numbers 1-99).
QString listSerialPorts(const std::function<bool(int portNumber)>& present);
