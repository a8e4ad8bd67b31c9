#pragma once

#include "DataRecords.h"
#include "NoteBuffer.h"

#include <QString>
#include <QVector>

class TDataModule1;

// The delivery notes of the archive (table bolle). A note is known by its number `num`; the list
// shows it at the start of its line, and every operation on a line goes by that number, never by
// the line's place, so that gaps left by deleted notes change nothing.

// One line of the note list: number, date and time, program, the operator's number, producer
// code and the producer's name or " <nuovo produttore>".
struct NoteEntry {
    int num = 0;
    QString bolla;
    QString produttore;
    QString line;
};

// Every note in number order; empty when the archive has no note table.
QVector<NoteEntry> listNotes(TDataModule1& data);

// What storing a note did: the number it is stored under, or why nothing was stored.
struct NoteSaved {
    int num = 0;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Stores the note under number num, replacing the note stored there or adding it.
NoteSaved saveNote(TDataModule1& data, int num, const NoteBuffer& buffer);
// Stores the note as a new one, under one more than the highest number stored at that moment:
// it never replaces another note, whatever was stored since its number was shown.
NoteSaved saveNewNote(TDataModule1& data, const NoteBuffer& buffer);
// Stores the note of a lot that has ended as a new one and, in the same transaction, the end of
// the lot's next step with the note's number: either both are kept or neither.
NoteSaved saveLotNote(TDataModule1& data, const NoteBuffer& buffer, const LotEnd& after);
// A number that is not stored is no failure.
bool deleteNote(TDataModule1& data, int num);
// The number the next new note will take; nothing when the archive cannot be read.
std::optional<int> nextNoteNumber(TDataModule1& data);
