#include "clDravo.h"

#include "clPort.h"

// Kept apart so that builds using the link on another byte stream do not need the serial port.
cDravo::cDravo(int portNumber, int baud, Messenger& messenger)
    : cDravo(std::make_unique<cPort>(portNumber, baud), messenger) {}
