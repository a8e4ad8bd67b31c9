#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The program's short date: day, month and year in digits, in the order of the system's short
// date format, with "/" between them whatever the system writes there (some locales use "." or
// "-", or spell the month out). The event log, the export file names and the date pickers all
// write dates this way.
QString shortDateFormat();
QString shortDate(const QDate& date);
// The short date as it goes into a file name: "_" in place of "/" (12_12_2026).
QString fileDate(const QDate& date);
// A moment as the program writes it: the short date, a blank, the time as HH:mm:ss.
QString dateTimeText(const QDateTime& moment);

// The decimal separator of the system's regional settings, used as it is.
QString systemDecimalPoint();
