/*
 * Chooses a share scale for the calibre charts from a fixed ascending table and makes every
 * calibre's axis label unique.
 */
#include "ChartAxes.h"

#include <iterator>

namespace {

// Few scales, so that the axis moves seldom as shares change.
constexpr ShareScale kScales[] = {{10, 2},  {20, 5},  {30, 10}, {40, 10},
                                  {50, 10}, {60, 20}, {80, 20}, {100, 20}};

} // namespace

ShareScale shareScale(double highest) {
    for (const ShareScale& scale : kScales) {
        // The first scale that fits wins: 35 % gives 0-40 with step 10, and anything above 100
        // gets the last scale.
        if (highest <= scale.maximum)
            return scale;
    }
    return kScales[std::size(kScales) - 1];
}

QStringList calibreLabels(const QStringList& names) {
    QStringList labels;
    for (int c = 1; c <= int(names.size()); ++c) {
        const QString name = names[c - 1].trimmed();
        // Names "A", "A" give the labels "A", "2".
        labels << (name.isEmpty() || labels.contains(name) ? QString::number(c) : name);
    }
    return labels;
}
