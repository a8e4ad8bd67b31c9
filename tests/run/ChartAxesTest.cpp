/*
 * Checks the share scale chosen for a chart's highest percentage, and the labels given to
 * calibres.
 */
#include "ChartAxes.h"

#include <gtest/gtest.h>

namespace {

TEST(ShareScaleTest, EveryHighestShareGetsARoundScaleOfAtMostFiveSteps) {
    const struct {
        double highest;
        ShareScale scale;
    } cases[] = {
        {0, {10, 2}},     {2.5, {10, 2}},   {10, {10, 2}},     {10.01, {20, 5}},
        {20, {20, 5}},    {20.5, {30, 10}}, {37.5, {40, 10}},  {50, {50, 10}},
        {50.5, {60, 20}}, {79, {80, 20}},   {80.1, {100, 20}}, {100, {100, 20}},
    };
    // Besides the expected scale, every case must keep the scale's rules: the maximum is a whole
    // number of steps (0-60 by 20), and there are at most six ticks (0-100 by 20 gives six).
    for (const auto& c : cases) {
        const ShareScale scale = shareScale(c.highest);
        EXPECT_EQ(scale, c.scale) << c.highest << " % got 0-" << scale.maximum << " by "
                                  << scale.step;
        EXPECT_EQ(scale.maximum % scale.step, 0) << c.highest;
        EXPECT_LE(scale.tickCount(), 6) << c.highest;
    }
}

// A name is trimmed; an empty or repeated one is replaced by the calibre's 1-based position, which
// is "3" for the third.
TEST(CalibreLabelsTest, NamesOrTheCalibresNumberWhereANameIsEmptyOrRepeated) {
    EXPECT_EQ(calibreLabels({QStringLiteral("60-65"), QStringLiteral(" 65-70 "), QString()}),
              (QStringList{QStringLiteral("60-65"), QStringLiteral("65-70"), QStringLiteral("3")}));
    EXPECT_EQ(calibreLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("3")}));
}

} // namespace
