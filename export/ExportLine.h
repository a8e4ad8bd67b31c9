#pragma once

#include "DataRecords.h"

#include <QByteArray>
#include <QString>

// One delivery note as a line of the export file: 29 fields separated by ",", each right-aligned
// with blanks to its width (a longer text is written whole), CR LF at the end, in Windows-1252
// (Windows1252.h; a character it lacks becomes "?"). Texts go as they are stored. The fields:
// `bolla`, `programma`, `codicebarre`, `produttore`, `totpartita`; the lot weight scaled to
// calibres 1 to 10 of quality 1, to calibre 1 of quality 3 and to the reject class; then the
// percentages of the same twelve classes.
QByteArray exportLine(const NoteView& note, const QString& decimalPoint);

// The value with two decimals and at least one digit before the separator, rounded half away
// from zero, with no thousands separators ("######0.00"). A value too large for a double to hold
// its hundredths is written with the digits it holds.
QString twoDecimals(double value, const QString& decimalPoint);
