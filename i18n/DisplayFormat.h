#pragma once

#include <QString>
#include <QStringView>

// A number written through a display format of the archive's fields ("##0.00", "###.##",
// "#####0.00"): "0" is a digit always written, "#" a digit written only when it carries
// something (before the point: a leading digit other than 0; after it: a digit that is not a
// trailing 0), "." the place of the decimal separator. The value is rounded half away from zero
// to the places after the point, as its shortest decimal form reads (so 1.005 is 1.01, as
// typed, not 1.00 as its binary form would give). So "###.##" writes 100 as "100", 0.5 as ".5"
// and 0 as nothing at all.
QString formatFloat(double value, QStringView mask, const QString& decimalPoint);
