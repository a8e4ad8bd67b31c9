#pragma once

#include "NoteFields.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariantMap>
#include <array>

// A row by column name, as callers store and read the tables. Rows read from `bolle` and
// `totali_temp` also carry their calculated fields by name.
using Row = QVariantMap;

// A delivery note as stored in `bolle`.
struct StoredNote {
    int num = 0;
    QDateTime data;
    QString programma; // program code, "05"
    NoteTotals totals;
    QString bolla;
    QString codicebarre;
    QString produttore;
    QString note;
};

// A stored note together with its calculated fields.
struct NoteView {
    StoredNote note;
    NoteFields fields;
};

// One line of the note list: the note and its producer's name.
struct NoteHeading {
    int num = 0;
    // `data` as day and time of day: a long list would spend most of its time building
    // QDateTimes.
    QDate date;
    QTime time;
    QString programma;
    QString bolla;
    QString produttore;
    QString producerName;
    bool producerKnown = false;
};

// The note being edited, loaded or saved, as the note editor keeps it: texts, a date and a time.
struct NoteRecord {
    QString programCode;
    QDate date;
    QTime time;
    QString lotTotal;
    QString noteNumber; // the operator's `bolla`
    QString producerCode;
    QString producerName;
    QString noteText;
    std::array<std::array<QString, 15>, 4> totals; // [quality-1][calibre-1], decimal grams
    QString rejectTotal;
    QString barcode;
};

// The program and producer in use when the main program last closed (table `temporary`).
struct CurrentState {
    int program = 0;
    int producer = 0;
};

enum class StateLookup { NoTable, NoRow, Found };

struct CurrentStateRead {
    StateLookup lookup = StateLookup::NoTable;
    CurrentState state;
};

// Where the end of a lot has got to, kept in the archive so that a restart goes on from there.
enum class LotEndStep {
    Idle = 0,
    Requested = 1,
    Reading = 2,
    Storing = 3,
    Printing = 4,
    Zeroing = 5
};

// What the operator gave the lot for its note (the lot data and the scanned barcode), kept with
// the record so that a restart can still store the note as the operator prepared it.
struct LotEndData {
    QString number; // the operator's note number
    QString producerCode;
    QString producerName;
    QString note;
    QString lotTotal;
    QString barcode;

    bool operator==(const LotEndData&) const = default;
};

struct LotEnd {
    LotEndStep step = LotEndStep::Idle;
    bool lotCounters = true; // the lot's counters ("v"); false: the running counters ("V")
    int note = 0;            // the note stored for the lot; 0 until it is stored
    LotEndData lot{};

    bool operator==(const LotEnd&) const = default;
};

// The running-totals snapshot (`totali_temp`) with its calculated fields.
struct TotalsSnapshot {
    NoteTotals totals;
    SnapshotFields fields;
};
