// Writes one page of every report, filled with a plausible lot, as PDF files into a folder: the
// pictures in docs/ are made from them (pdftoppm).
//   report_samples <folder>

#include "GradeSheet.h"
#include "MachineSettings.h"
#include "NotePage.h"
#include "printinstall.h"
#include "printprog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

const QDateTime kPrinted(QDate(2026, 9, 14), QTime(17, 42, 5));

ReportProgram sampleProgram() {
    static const char* const kNames[15] = {"N", "M", "L", "I", "H",  "G",  "F", "E",
                                           "D", "C", "B", "A", "2A", "3A", "4A"};
    ReportProgram program;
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

NoteTotals sampleTotals() {
    NoteTotals totals;
    for (int q = 0; q < 4; ++q)
        for (int c = 0; c < 15; ++c)
            totals.tot[q][c] = (c > 4 ? 1000 + 379 * (c - 4) * (14 - c) : 120 * (c + 1)) / (q + 1);
    totals.totq5 = 2875;
    return totals;
}

bool write(const QDir& folder, const QString& name, const ReportDocument& document) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || !writeReportPdf(file, document).isEmpty()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    std::printf("%s\n", qPrintable(file.fileName()));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const SheetContext context{kPrinted, QStringLiteral("."), QStringLiteral("Orv " ORV_VERSION)};
    const ReportProgram program = sampleProgram();

    StoredNote note;
    note.num = 128;
    note.data = kPrinted;
    note.programma = program.code;
    note.bolla = QStringLiteral("004711");
    note.produttore = QStringLiteral("12");
    note.totals = sampleTotals();
    const NoteView grams{note, computeNoteFields(note.totals)};
    note.totals.totpartita = 18500;
    const NoteView lot{note, computeNoteFields(note.totals)};
    const TotalsSnapshot running{sampleTotals(), computeSnapshotFields(sampleTotals())};

    MachineSettings settings;
    settings.numlinee = 4;
    settings.numtazze = 312;
    settings.qualitaL = {0, 1, 2, 4};

    bool ok = write(folder, QStringLiteral("report-note.pdf"),
                    gradeSheetDocument(noteSheet(grams, program, NoteReport::QuickRep1, context),
                                       QStringLiteral("Bolla 128")));
    ok = write(folder, QStringLiteral("report-note-lot-total.pdf"),
               gradeSheetDocument(noteSheet(lot, program, NoteReport::stp_totpart, context),
                                  QStringLiteral("Bolla 128"))) &&
         ok;
    ok = write(folder, QStringLiteral("report-running-totals.pdf"),
               gradeSheetDocument(runningTotalsSheet(running, program, context),
                                  QStringLiteral("Totali Temporanei"))) &&
         ok;
    ok = write(folder, QStringLiteral("report-program.pdf"),
               TPrint_Prog::QuickRep1(program, kPrinted)) &&
         ok;
    ok = write(folder, QStringLiteral("report-installation.pdf"),
               Tprint_Install::QuickRep_inst(installationValues(settings), kPrinted)) &&
         ok;
    return ok ? 0 : 1;
}
