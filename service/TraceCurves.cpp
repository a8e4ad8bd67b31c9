/*
 * Maps the samples onto chart points shifted round the end and splits them into the part within
 * the window and the part outside.
 */
#include "TraceCurves.h"

TraceCurves traceCurves(const std::array<int, TraceCurves::kSamples>& samples, int shift,
                        int windowStart, int windowEnd) {
    constexpr int n = TraceCurves::kSamples;
    TraceCurves curves;
    for (int i = 1; i <= n; ++i) {
        int k = i + shift - 1;
        if (k > n || k < 0)
            k = (k % n + n) % n; // one turn round for a shift within -99..99, more beyond it
        // With shift 0, point 1 gives k 0 and reads sample 1, the same as point 2.
        if (k == 0)
            k = 1;
        const int v = samples[k - 1];
        // Inside uses <= and outside uses <, so the window's end points appear in both curves.
        curves.inside[i] = windowStart <= i && i <= windowEnd ? v : 0;
        curves.outside[i] = windowStart < i && i < windowEnd ? 0 : v;
    }
    curves.inside[0] = curves.inside[1];
    curves.outside[0] = curves.outside[1];
    return curves;
}
