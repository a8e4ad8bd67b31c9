// Writes one page of every report, filled with a plausible lot, as PDF files into a folder: the
// pictures in docs/ are made from them (pdftoppm). With a language module (build/run/kl2.DEU,
// say) the captions are that language's.
//   report_samples <folder> [<language module>]

#include "GradeSheet.h"
#include "MachineSettings.h"
#include "NotePage.h"
#include "SampleLot.h"
#include "kl2inst.h"
#include "printinstall.h"
#include "printprog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <cstdio>

namespace {

// Writes one document as a PDF file in the folder and prints its path. A file that cannot be
// opened, or a non-empty message from writeReportPdf, is reported on stderr and returns false, so
// main can go on with the other reports.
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
    // Exit code 2 is for usage and language-module errors; 1 is for a report that could not be
    // written.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [<language module>]\n", argv[0]);
        return 2;
    }
    QTranslator language;
    if (argc == 3) {
        if (!language.load(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "cannot load the language module %s\n", argv[2]);
            return 2;
        }
        // Installed before any document below is built, so that their captions come out in that
        // language; the translator lives until main returns.
        QCoreApplication::installTranslator(&language);
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const SheetContext context{kPrinted, QStringLiteral("."), QStringLiteral("Orv " ORV_VERSION)};
    const ProgramRecord program = sampleProgram();

    const StoredNote measured = sampleNote();
    const NoteView grams{measured, computeNoteFields(measured.totals)};
    // The same note twice: once with no lot weight for the QuickRep1 form, and once declaring
    // 18500 as its lot total for the stp_totpart form.
    const StoredNote declared = sampleNote(18500);
    const NoteView lot{declared, computeNoteFields(declared.totals)};
    const TotalsSnapshot running{sampleTotals(), computeSnapshotFields(sampleTotals())};

    // Settings with values set, so that the installation report shows a filled-in machine and not
    // defaults.
    MachineSettings settings;
    settings.numlinee = 4;
    settings.numtazze = 312;
    settings.qualitaL = {0, 1, 2, 4};
    settings.porta_com = 3;
    settings.porta_scarti = 1;
    // The installation report prints what the installation dialog shows.
    TInstallazione installation;
    installation.fill(settings, false, true);

    bool ok = write(folder, QStringLiteral("report-note.pdf"),
                    gradeSheetDocument(noteSheet(grams, program, NoteReport::QuickRep1, context),
                                       QStringLiteral("Bolla 128")));
    // Each write comes before "&& ok", so a failed report does not stop the remaining ones from
    // being written; ok only records that one of them failed.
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
               Tprint_Install::QuickRep_inst(installation.shownValues(), kPrinted)) &&
         ok;
    return ok ? 0 : 1;
}
