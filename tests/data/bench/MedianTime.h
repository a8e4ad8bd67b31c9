#pragma once

#include <functional>

// Runs the work `runs` times and returns the median of its times, in milliseconds.
double medianMs(int runs, const std::function<void()>& work);
