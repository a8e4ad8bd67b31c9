#pragma once

#include <QString>

// Fills a fresh archive quickly, in one transaction, with rows in exactly the form the data
// module stores: producers 1..producers, programs 01..programs, notes 1..notes.
// Returns the error text, or empty.
QString fillArchive(const QString& file, int producers, int programs, int notes);

// The day of note num; notesPerDay notes share each day.
constexpr int kNotesPerDay = 50;
