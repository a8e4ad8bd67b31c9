#pragma once

#include "IPort.h"

#include <functional>
#include <memory>

// Makes the port of COM n at a line speed. The program uses serial ports; tests put ports there
// that record what crosses them.
using PortFactory = std::function<std::unique_ptr<IPort>(int comNumber, int baud)>;

PortFactory serialPorts();
