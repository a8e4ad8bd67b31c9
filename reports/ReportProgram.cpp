/*
 * Finds the program a delivery note names, and formats one calibre's weight range from the
 * program's stored thresholds.
 */
#include "ReportProgram.h"

#include "ProgramStore.h"

std::optional<ProgramRecord> programOfNote(TDataModule1& data, const QString& noteCode) {
    const std::optional<QString> code = storedCode(noteCode);
    if (!code)
        return std::nullopt;
    return findProgram(data, *code);
}

QString weightRange(const ProgramRecord& program, int q, int c) {
    return program.thresholds[q][c] + QLatin1Char('-') + program.thresholds[q][c + 1];
}
