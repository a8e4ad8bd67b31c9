#pragma once

#include <random>

namespace sim {

// Every chance the simulated machine takes comes from here, so one seed replays a whole run.
class FruitSource {
public:
    FruitSource(unsigned seed, int fruitMean, int fruitSpread, int emptyCupPercent);

    // Weight of the fruit on the next cup in controller units (at least 1), or 0 for an empty
    // cup.
    int nextFruit();
    // A normally distributed whole number, rounded.
    int normal(double mean, double spread);
    // A whole number from low to high, both included.
    int uniform(int low, int high);
    bool chance(double percent);

private:
    std::mt19937 engine_;
    int fruitMean_;
    int fruitSpread_;
    int emptyCupPercent_;
};

} // namespace sim
