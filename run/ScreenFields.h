#pragma once

#include "TotalsUnit.h"

#include <QString>
#include <Qt>

class QGroupBox;
class QLabel;
class QWidget;

// The look shared by the main screen's read-only fields, so that every page reads the same.

// A framed read-only field the program fills, named for the windows and modules that fill it.
QLabel* valueField(const QString& name, QWidget* parent, Qt::Alignment alignment);
// A fixed caption (column title, row number).
QLabel* captionLabel(const QString& text, QWidget* parent);
// A caption, or a group box's title, in the language in force, set again at a language change.
QLabel* captionLabel(const char* context, const char* source, QWidget* parent, int number = -1);
QGroupBox* groupBox(const char* context, const char* title, const char* name, QWidget* parent);
// A unit label after a total ("gr" or "Kg") or a percentage ("%"); the totals units carry the
// property of TotalsUnit.h so that the unit can be switched in one sweep.
QLabel* unitLabel(const QString& name, const QString& text, bool totalsUnit, QWidget* parent);

// The style sheet of the main screen.
QString mainScreenStyle();
