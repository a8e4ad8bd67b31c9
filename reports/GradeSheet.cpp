/*
 * Fills GradeSheet print models for a delivery note and for the running totals, both starting from
 * sheetOf, which copies the print time, the program description and each calibre's name and weight
 * range. noteSheet prints either raw counts or projected kilograms depending on the report and
 * words the footer by whether the note was registered; runningTotalsSheet always prints raw
 * counts. Decimal values go through formatFloat with the formats below and the context's decimal
 * point.
 */
#include "GradeSheet.h"

#include "DisplayFormat.h"
#include "RegionalFormats.h"

#include <QCoreApplication>

namespace {

// Display formats of the fields the sheets print; integers have none.
constexpr QStringView kPercent = u"##0.00";
constexpr QStringView kQualityPercent = u"###.##"; // the five shares on a note
constexpr QStringView kProjected = u"#####0.00";
constexpr QStringView kLotWeight = u"######0.00";

// The context of this file's texts in the language modules.
struct GradeSheetText {
    Q_DECLARE_TR_FUNCTIONS(GradeSheetText)
};

GradeSheet sheetOf(const ProgramRecord& program, const SheetContext& context) {
    GradeSheet sheet;
    sheet.printedAt = dateTimeText(context.printedAt);
    sheet.programDescription = program.description;
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c) {
            GradeSheet::Line& line = sheet.lines[q][c];
            line.name = program.names[q][c];
            line.range = weightRange(program, q, c);
        }
    }
    return sheet;
}

QString kilograms(const QString& weight) {
    return weight + QStringLiteral(" Kg");
}

} // namespace

GradeSheet noteSheet(const NoteView& view, const ProgramRecord& program, NoteReport report,
                     const SheetContext& context) {
    const StoredNote& note = view.note;
    const NoteFields& fields = view.fields;
    const QString& point = context.decimalPoint;
    GradeSheet sheet = sheetOf(program, context);
    sheet.noteNumber = note.bolla;
    sheet.programCode = note.programma;
    // A note numbered above zero was registered and prints its number; any other gets the
    // not-archived footer.
    const bool stored = note.num > 0;
    if (stored) {
        sheet.registration = QString::number(note.num);
        sheet.footer = GradeSheetText::tr("Stampata da %1 - Numero Registrazione %2")
                           .arg(context.printedBy, sheet.registration);
    } else {
        sheet.footer =
            GradeSheetText::tr("Stampata da %1 - bolla non archiviata").arg(context.printedBy);
    }

    // Only stp_totpart prints projected weights in Kg; every other report prints the counts from
    // the note's totals.
    const bool scaled = report == NoteReport::stp_totpart;
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c) {
            GradeSheet::Line& line = sheet.lines[q][c];
            line.total = scaled ? kilograms(formatFloat(fields.ttot[q][c], kProjected, point))
                                : QString::number(note.totals.tot[q][c]);
            line.percent = formatFloat(fields.perc[q][c], kPercent, point);
        }
    }
    for (int q = 0; q < 5; ++q) {
        // The fifth quality has no entry in fields.totale, so its count comes from totals.totq5.
        const qint64 measured = q < 4 ? fields.totale[q] : note.totals.totq5;
        sheet.qualityTotals[q] = scaled ? kilograms(formatFloat(fields.ttotq[q], kProjected, point))
                                        : QString::number(measured);
        sheet.qualityPercents[q] = formatFloat(fields.percq[q], kQualityPercent, point);
    }
    if (scaled) {
        // Only the scaled report fills lotTotal, with the same lot weight as the grand total; the
        // counted report leaves it untouched.
        sheet.grandTotal = formatFloat(note.totals.totpartita, kLotWeight, point);
        sheet.lotTotal = sheet.grandTotal;
    } else {
        sheet.grandTotal = QString::number(fields.totaleGen);
    }
    return sheet;
}

GradeSheet runningTotalsSheet(const TotalsSnapshot& snapshot, const ProgramRecord& program,
                              const SheetContext& context) {
    const SnapshotFields& fields = snapshot.fields;
    const QString& point = context.decimalPoint;
    GradeSheet sheet = sheetOf(program, context);
    sheet.runningTotals = true;
    sheet.programCode = program.code;
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c) {
            GradeSheet::Line& line = sheet.lines[q][c];
            line.total = QString::number(snapshot.totals.tot[q][c]);
            line.percent = formatFloat(fields.perc[q][c], kPercent, point);
        }
    }
    for (int q = 0; q < 5; ++q) {
        sheet.qualityTotals[q] =
            QString::number(q < 4 ? fields.totq[q] : qint64(snapshot.totals.totq5));
        // Unlike on a note, the quality shares here use the two-place kPercent format.
        sheet.qualityPercents[q] = formatFloat(fields.percq[q], kPercent, point);
    }
    sheet.grandTotal = QString::number(fields.totgen);
    return sheet;
}
