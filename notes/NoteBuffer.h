#pragma once

#include "DataRecords.h"

#include <QString>
#include <cstdint>
#include <optional>

// The delivery note being edited, loaded or saved, as the note editor holds it: texts as typed,
// a date and a time of day, the totals as decimal grams. Whoever builds a note keeps a buffer of
// its own (the editor one, the end of a lot another), so that a lot that ends while the operator
// corrects a note never mixes into the note on screen.
using NoteBuffer = NoteRecord;

// The editable totals by one index: 15 * (quality - 1) + (calibre - 1) for the 60 class totals,
// then the reject class Q5.
inline constexpr int kQualities = 4;
inline constexpr int kCalibres = 15;
inline constexpr int kClassTotals = kQualities * kCalibres;
inline constexpr int kRejectTotal = kClassTotals;
inline constexpr int kEditableTotals = kClassTotals + 1;

QString& totalText(NoteBuffer& buffer, int index);
const QString& totalText(const NoteBuffer& buffer, int index);
// How the operator knows the total: "Totale Qualita 2 calibro 5", "Totale Qualita 5".
QString totalName(int index);

// The text with its line breaks taken out: every CR LF pair and every line feed (the line break
// of the text fields); a lone CR stays.
QString joinedLines(const QString& text);

// A weight a note holds, grams for a total and kilograms for the lot total: a whole number from
// 0 to the largest a column holds, blanks around it allowed; empty is 0. Nothing for any other
// text, a negative number included.
std::optional<std::int32_t> noteWeight(const QString& text);

// The note as it is stored under number num, or why it cannot be: a total or the lot total that
// is not a noteWeight is named with its text, and nothing is to be stored. Texts go as they are
// (the data layer cuts them to their columns) except that the note and the barcode lose their line
// breaks, and a comma in the barcode becomes a blank.
struct NoteReading {
    StoredNote note;
    QString problem;
};
NoteReading storedNoteOf(const NoteBuffer& buffer, int num);
