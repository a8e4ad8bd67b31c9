#pragma once

#include <QStringList>

// The axes of the calibre charts, worked out apart from drawing so that they can be checked.

// A share axis from 0 to `maximum` %, a tick every `step`: steps of 2, 5, 10 or 20, never more
// than five of them, so that every label is a round number.
struct ShareScale {
    int maximum = 10;
    int step = 2;
    int tickCount() const { return maximum / step + 1; }
    friend bool operator==(const ShareScale&, const ShareScale&) = default;
};

// The smallest scale that holds the highest share (in %); 0-100 for anything above 80.
ShareScale shareScale(double highest);

// The labels of the calibres along the axis: each calibre's name, its number when it has none
// or shares its name with an earlier calibre (an axis needs every label different).
QStringList calibreLabels(const QStringList& names);
