#pragma once

class QObject;
class QString;

// Gives a control its visible text whatever kind it is: a menu entry or a label its text, a menu
// or a group box its title, a button its caption, any other widget its window caption.
void setControlText(QObject* control, const QString& text);
