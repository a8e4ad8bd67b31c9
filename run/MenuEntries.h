#pragma once

#include <QAction>
#include <QWidget>

// The menu entry of this name, enabled and running command on receiver (for as long as the
// receiver lives) when the operator chooses it.
template <class Receiver, class Command>
QAction* serveMenuEntry(QWidget& window, const char* name, Receiver* receiver, Command command) {
    auto* entry = window.findChild<QAction*>(QLatin1String(name));
    Q_ASSERT_X(entry, "serveMenuEntry", name);
    entry->setEnabled(true);
    QObject::connect(entry, &QAction::triggered, receiver, command);
    return entry;
}
