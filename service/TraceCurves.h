#pragma once

#include <array>

// What the oscilloscope draws of one trace: 100 samples of the weighing signal as two curves over
// the points 1 to 100, the part inside the line's weight-reading window and the part outside it.
// Both curves carry the samples at the two ends of the window.
struct TraceCurves {
    static constexpr int kSamples = 100;
    // Point 0 repeats point 1, so that each curve starts at the edge of the chart.
    std::array<int, kSamples + 1> inside{};
    std::array<int, kSamples + 1> outside{};
};

// samples[0] is sample 1. The shift (-99 to 99) moves the curve left by that many samples, round
// the end, as turning the encoder's zero phase would: point i shows sample i + shift - 1 (taken
// round within 1 to 100, where 0 reads sample 1). windowStart and windowEnd are points.
TraceCurves traceCurves(const std::array<int, TraceCurves::kSamples>& samples, int shift,
                        int windowStart, int windowEnd);
