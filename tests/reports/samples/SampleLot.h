#pragma once

// A plausible lot for the report samples and the benchmark: program 05 with ascending weights
// and a lot of about 160 kg spread over every calibre.

#include "DataRecords.h"
#include "ProgramRecord.h"

#include <QDateTime>

inline const QDateTime kPrinted(QDate(2026, 9, 14), QTime(17, 42, 5));

inline ProgramRecord sampleProgram() {
    static const char* const kNames[15] = {"N", "M", "L", "I", "H",  "G",  "F", "E",
                                           "D", "C", "B", "A", "2A", "3A", "4A"};
    ProgramRecord program;
    program.code = QStringLiteral("05");
    program.description = QStringLiteral("Mele Golden Delicious - calibratura export");
    for (int q = 0; q < 4; ++q) {
        for (int c = 0; c < 15; ++c)
            program.names[q][c] = QStringLiteral("%1 Q%2").arg(QLatin1String(kNames[c])).arg(q + 1);
        for (int t = 0; t < 16; ++t)
            program.thresholds[q][t] = QString::number(90 + t * 20);
    }
    return program;
}

inline NoteTotals sampleTotals() {
    NoteTotals totals;
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c)
            totals.tot[q][c] = (c > 4 ? 1000 + 379 * (c - 4) * (14 - c) : 120 * (c + 1)) / (q + 1);
    totals.totq5 = 2875;
    return totals;
}

// Note 128 of the sample lot, in grams; lotTotal > 0 declares the lot's weight.
inline StoredNote sampleNote(int lotTotal = 0) {
    StoredNote note;
    note.num = 128;
    note.data = kPrinted;
    note.programma = QStringLiteral("05");
    note.bolla = QStringLiteral("004711");
    note.produttore = QStringLiteral("12");
    note.totals = sampleTotals();
    note.totals.totpartita = lotTotal;
    return note;
}
