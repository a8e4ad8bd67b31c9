/*
 * Converts a delivery note between its typed form (StoredNote, NoteTotals), a Row keyed by column
 * name, and the note editor's text-based NoteRecord. The totals cells are named by totalColumn, so
 * rows match the bolle and totali_temp column lists. totpartita is added only by rowFromNote,
 * because the totals snapshot table has no such column.
 */
#include "NoteRows.h"

#include "TableDefinitions.h"

namespace {

const QString kTotq5 = QStringLiteral("totq5");
const QString kTotpartita = QStringLiteral("totpartita");

} // namespace

// Leaves out totpartita so that the row fits totali_temp, whose columns are the grid plus totq5.
Row rowFromTotals(const NoteTotals& totals) {
    Row row;
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            row.insert(totalColumn(c, q), totals.tot[q - 1][c - 1]);
    row.insert(kTotq5, totals.totq5);
    return row;
}

// An absent or NULL value converts to 0. A snapshot row therefore reads with totpartita 0.
NoteTotals totalsFromRow(const Row& row) {
    NoteTotals totals;
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            totals.tot[q - 1][c - 1] = row.value(totalColumn(c, q)).toInt();
    totals.totq5 = row.value(kTotq5).toInt();
    totals.totpartita = row.value(kTotpartita).toInt();
    return totals;
}

// num is inserted as the note holds it; a store under the next number overwrites it with the
// number it chose.
Row rowFromNote(const StoredNote& note) {
    Row row = rowFromTotals(note.totals);
    row.insert(QStringLiteral("num"), note.num);
    row.insert(QStringLiteral("data"), note.data);
    row.insert(QStringLiteral("programma"), note.programma);
    row.insert(QStringLiteral("bolla"), note.bolla);
    row.insert(QStringLiteral("codicebarre"), note.codicebarre);
    row.insert(QStringLiteral("produttore"), note.produttore);
    row.insert(QStringLiteral("note"), note.note);
    row.insert(kTotpartita, note.totals.totpartita);
    return row;
}

// The single data column holds both the date and the time; copyIntoRecord splits them again.
StoredNote noteFromRow(const Row& row) {
    StoredNote note;
    note.num = row.value(QStringLiteral("num")).toInt();
    note.data = row.value(QStringLiteral("data")).toDateTime();
    note.programma = row.value(QStringLiteral("programma")).toString();
    note.totals = totalsFromRow(row);
    note.bolla = row.value(QStringLiteral("bolla")).toString();
    note.codicebarre = row.value(QStringLiteral("codicebarre")).toString();
    note.produttore = row.value(QStringLiteral("produttore")).toString();
    note.note = row.value(QStringLiteral("note")).toString();
    return note;
}

// The record keeps numbers as text, so each total is written with QString::number in decimal.
void copyTotalsIntoRecord(const NoteTotals& totals, NoteRecord& record) {
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c)
            record.totals[q][c] = QString::number(totals.tot[q][c]);
    // The reject total travels with the others: a note reopened and saved again must keep it.
    record.rejectTotal = QString::number(totals.totq5);
}

void copyIntoRecord(const StoredNote& note, NoteRecord& record) {
    record.programCode = note.programma;
    record.date = note.data.date();
    record.time = note.data.time();
    record.noteNumber = note.bolla;
    record.producerCode = note.produttore;
    record.noteText = note.note;
    copyTotalsIntoRecord(note.totals, record);
    // The lot weight is copied here rather than in copyTotalsIntoRecord, which fills only the
    // class and quality-5 totals.
    record.lotTotal = QString::number(note.totals.totpartita);
    record.barcode = note.codicebarre;
}
