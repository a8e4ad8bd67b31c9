#pragma once

#include <QLabel>
#include <QString>

// Sets a label's text only when it differs from the one shown. Qt 6.4's QLabel lays itself out
// and repaints (and its status bar or page with it) for an equal text too, and the polling loop
// sets the same texts again at every tick and every status answer.
inline void showText(QLabel& label, const QString& text) {
    if (label.text() != text)
        label.setText(text);
}
