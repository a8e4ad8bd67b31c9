/*
 * Sleeps on the monotonic link clock and turns an answer's length and line speed into link units.
 */
#include "LinkTime.h"

#include <algorithm>
#include <thread>

void pauseUnits(long units) {
    std::this_thread::sleep_until(LinkClock::now() + linkUnits(units));
}

void awaitRestOfAnswer(LinkClock::duration rest, LinkClock::time_point deadline) {
    const LinkClock::duration slice = kWaitSlice;
    std::this_thread::sleep_until(std::min(LinkClock::now() + std::min(rest, slice), deadline));
}

long lineTimeUnits(std::size_t characters, int baud, std::chrono::milliseconds margin) {
    constexpr long long kBitsPerCharacter = 10;
    const long long lineMicros =
        baud > 0 ? static_cast<long long>(characters) * kBitsPerCharacter * 1'000'000 / baud : 0;
    const long long micros = lineMicros + std::chrono::microseconds(margin).count();
    const long long unit = kLinkUnit.count();
    // Rounds up: 100 characters at 9600 baud take 104166 µs, which is 121 units; a speed of zero
    // counts only the margin.
    return static_cast<long>(std::max(1LL, (micros + unit - 1) / unit));
}
