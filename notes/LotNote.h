#pragma once

#include "NoteBuffer.h"
#include "NoteFields.h"

#include <QDateTime>

struct LotData;

// The note of a lot that has just ended, for the end of the lot to store with saveNewNote: the
// lot's totals in grams, the program in use, the moment and the lot's barcode; no number,
// producer or note, and a lot total of 0.
NoteBuffer lotNote(const NoteTotals& totals, const QString& programCode, const QDateTime& at,
                   const QString& barcode);
// The lot data the operator prepared for the lot: number, producer, note and lot total.
void putLotData(const LotData& lot, NoteBuffer& note);
