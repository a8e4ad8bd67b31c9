#pragma once

#include <QString>

class QWidget;

// A question with the buttons "&Sì" and "&No", texts of this program's own: they read in the
// language in force like the question itself, even where Qt has no translation of its standard
// buttons (Greek). True for Yes; Escape or closing the box answers No.
bool askYesNo(QWidget* parent, const QString& title, const QString& text);
