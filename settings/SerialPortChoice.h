#pragma once

#include <QCoreApplication>
#include <QString>

// The port lists of the installation dialog hold "non abilitata" (port 0) and "COM1", "COM2", ...
// Each item keeps its Italian text as its data; the operator reads "non abilitata" in the
// language in force.

inline constexpr char kPortDisabledItem[] = QT_TRANSLATE_NOOP("SerialPortChoice", "non abilitata");

// The item showing a port number, e.g. "COM3"; 0 gives "non abilitata".
QString portItemText(int port);
// The same item as the operator reads it: "non abilitata" translated.
QString portItemCaption(int port);

// The port number an item chosen in a list stands for: "non abilitata" gives 0, "COMn" gives n,
// an empty or too short text leaves the current port; a number above 99 becomes 0.
int portFromItemText(const QString& itemText, int currentPort);
