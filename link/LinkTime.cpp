#include "LinkTime.h"

#include <thread>

void pauseUnits(long units) {
    std::this_thread::sleep_until(LinkClock::now() + linkUnits(units));
}
