/*
 * Runs the work repeatedly, timing each run, and returns the middle of the sorted times.
 */
#include "MedianTime.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle time, and runs must be at least one.
    return times[times.size() / 2];
}
