#pragma once

#include "NoteFields.h"

#include <QDateTime>
#include <QString>
#include <array>

// What the operator's screen shows after a reading, as one value that never changes once it is
// published: the web thread reads it while the run goes on to the next reading.
struct LiveSnapshot {
    QDateTime takenAt;
    QString machineState; // the status bar's text, "4 - Lavoro" or "0 - Centralina off "
    QString programCode;  // "05"; empty while the controller has reported none
    QString programDescription;
    double cupsPerSecond = 0;
    bool feedBlocked = false;
    bool qualityAlarm = false;
    NoteTotals totals; // the running totals; totpartita unused
    SnapshotFields fields;
    std::array<std::array<QString, 15>, 4> calibreNames; // [quality-1][calibre-1]
};
