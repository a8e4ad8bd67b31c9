#pragma once

#include <chrono>
#include <thread>

// Waits until the condition holds, for threads that deliver "soon"; false after the limit, which
// is generous so that a loaded machine does not fail a test.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
