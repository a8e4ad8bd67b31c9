/*
 * Builds a note from totals, program, time and barcode, with a lot total of "0". Later it fills in
 * the lot's number, producer, text and total.
 */
#include "LotNote.h"

#include "NoteRows.h"
#include "kl2dat.h"

NoteBuffer lotNote(const NoteTotals& totals, const QString& programCode, const QDateTime& at,
                   const QString& barcode) {
    NoteBuffer note;
    copyTotalsIntoRecord(totals, note);
    note.programCode = programCode;
    note.date = at.date();
    note.time = at.time();
    // This stays "0" until putLotData copies the lot's own total.
    note.lotTotal = QStringLiteral("0");
    note.barcode = barcode;
    return note;
}

void putLotData(const LotData& lot, NoteBuffer& note) {
    note.noteNumber = lot.number;
    note.producerCode = lot.producerCode;
    note.producerName = lot.producerName;
    note.noteText = lot.note;
    note.lotTotal = lot.lotTotal;
}
