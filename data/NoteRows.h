#pragma once

#include "DataRecords.h"

// Moves a delivery note between its typed form, a row by column name and the note editor's
// record.
Row rowFromNote(const StoredNote& note);
StoredNote noteFromRow(const Row& row);
// The stored totals of a `bolle` or `totali_temp` row; a missing value counts as 0.
NoteTotals totalsFromRow(const Row& row);
Row rowFromTotals(const NoteTotals& totals);
// Fills the record from the note, every number as decimal text.
void copyIntoRecord(const StoredNote& note, NoteRecord& record);
// The 60 class totals and the reject total into the record, as decimal grams.
void copyTotalsIntoRecord(const NoteTotals& totals, NoteRecord& record);
