/*
 * Hands out serial cPort ports for a COM number and line speed.
 */
#include "PortFactory.h"

#include "clPort.h"

PortFactory serialPorts() {
    return [](int comNumber, int baud) { return std::make_unique<cPort>(comNumber, baud); };
}
