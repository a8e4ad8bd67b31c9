/*
 * Draws every random value from one seeded Mersenne Twister, so the same seed and the same order
 * of calls replay a run. nextFruit combines chance and normal to fill a cup.
 */
#include "FruitSource.h"

#include <algorithm>
#include <cmath>

namespace sim {

FruitSource::FruitSource(unsigned seed, int fruitMean, int fruitSpread, int emptyCupPercent)
    : engine_(seed)
    , fruitMean_(fruitMean)
    , fruitSpread_(fruitSpread)
    , emptyCupPercent_(emptyCupPercent) {}

int FruitSource::nextFruit() {
    if (chance(emptyCupPercent_)) {
        return 0;
    }
    // Clamped to 1 so that a drawn weight of zero or less still counts as fruit rather than an
    // empty cup.
    return std::max(1, normal(fruitMean_, fruitSpread_));
}

int FruitSource::normal(double mean, double spread) {
    if (spread <= 0) {
        return static_cast<int>(std::lround(mean));
    }
    return static_cast<int>(std::lround(std::normal_distribution<double>(mean, spread)(engine_)));
}

int FruitSource::uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

bool FruitSource::chance(double percent) {
    return std::uniform_real_distribution<double>(0.0, 100.0)(engine_) < percent;
}

} // namespace sim
