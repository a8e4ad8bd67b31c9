#pragma once

#include "DataRecords.h"
#include "ReportProgram.h"

#include <QDateTime>
#include <QString>
#include <array>

// The page of a delivery note or of the running totals ("STAMPA BOLLA"), every value already
// written as it is printed: the tables' fields and calculated fields in their display formats.
struct GradeSheet {
    struct Line {
        QString name;
        QString range;
        QString total;
        QString percent;
    };

    QString printedAt;
    // A note shows its numbers; the running totals show "Totali Temporanei" in their place.
    bool runningTotals = false;
    QString noteNumber;   // `bolla`
    QString registration; // `num`; empty for a lot's note that was not stored
    QString programCode;
    QString programDescription;
    std::array<std::array<Line, 15>, 4> lines; // [quality-1][calibre-1]
    std::array<QString, 5> qualityTotals;      // Q1..Q5
    std::array<QString, 5> qualityPercents;
    QString grandTotal;
    QString lotTotal; // "Totale Partita", on the lot-total report only
    QString footer;   // notes only: what printed it and the registration
};

// Which of the two note reports: the measured grams (`QuickRep1`) or the weights scaled to the
// declared lot total, in kilograms (`stp_totpart`).
enum class NoteReport { QuickRep1, stp_totpart };

// What every sheet shares: when it is printed, the decimal separator, and the program that
// prints it with its version ("Orv 0.1"), for the footer of a note.
struct SheetContext {
    QDateTime printedAt;
    QString decimalPoint;
    QString printedBy;
};

GradeSheet noteSheet(const NoteView& note, const ProgramRecord& program, NoteReport report,
                     const SheetContext& context);
// `QuickRep_temp`: the snapshot of the lot in progress.
GradeSheet runningTotalsSheet(const TotalsSnapshot& totals, const ProgramRecord& program,
                              const SheetContext& context);
