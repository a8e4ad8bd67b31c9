#pragma once

#include "databaseacc.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// Where and how an export writes: the folder, the day that names the file and the decimal
// separator of the numbers.
struct ExportTarget {
    QString folder;
    QDate day;
    QString decimalPoint;
};

// The folder of the setting `direxp`, today, and the decimal separator of the system's regional
// settings.
ExportTarget currentExportTarget();

struct ExportResult {
    QString path; // the file written
    int notes = 0;
    QString error; // worded for the operator; empty once the file is in place
};

// Writes the notes dated from..to, both included, one line each in number order, into the file
// of the target's day, replacing a file of that name (an empty period leaves an empty file). The
// file appears whole or not at all. Nothing is written when the folder is missing, which the
// export never creates, or when the archive cannot be read.
ExportResult exportNotes(TDataModule1& data, const QDateTime& from, const QDateTime& to,
                         const ExportTarget& target = currentExportTarget());

// From the first moment of the first day to the last moment of the last: the date pickers give
// days, the notes carry a time of day.
struct DayRange {
    QDateTime from;
    QDateTime to;
};
DayRange wholeDays(const QDate& first, const QDate& last);
