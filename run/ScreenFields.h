#pragma once

#include "TotalsUnit.h"

#include <QString>
#include <Qt>

class QLabel;
class QWidget;

// The look shared by the main screen's read-only fields, so that every page reads the same.

// A framed read-only field the program fills, named for the windows and modules that fill it.
QLabel* valueField(const QString& name, QWidget* parent, Qt::Alignment alignment);
// A fixed caption (column title, row number).
QLabel* captionLabel(const QString& text, QWidget* parent);
// A unit label after a total ("gr" or "Kg") or a percentage ("%"); the totals units carry the
// property of TotalsUnit.h so that the unit can be switched in one sweep.
QLabel* unitLabel(const QString& name, const QString& text, bool totalsUnit, QWidget* parent);

// The style sheet of the main screen.
QString mainScreenStyle();
