#pragma once

#include <QDate>
#include <QString>

// Notes that share a day, unless a filler is told otherwise.
constexpr int kNotesPerDay = 50;

// Fills a fresh archive quickly, in one transaction, with rows in exactly the form the data
// module stores: producers 1..producers, programs 01..programs, notes 1..notes. Notes are dated
// one a minute from 06:00, notesPerDay to a day, from 1 January 2020 on.
// Returns the error text, or empty.
QString fillArchive(const QString& file, int producers, int programs, int notes,
                    int notesPerDay = kNotesPerDay);

// The day of note num when notesPerDay notes share each day.
inline QDate dayOfNote(int num, int notesPerDay = kNotesPerDay) {
    return QDate(2020, 1, 1).addDays((num - 1) / notesPerDay);
}
