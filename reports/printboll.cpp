#include "printboll.h"

#include "NotePage.h"
#include "NotePdfArchive.h"
#include "ProgramStore.h"
#include "RegionalFormats.h"
#include "ReportPrinter.h"
#include "databaseacc.h"

#include <QTimer>

TPrint_boll::TPrint_boll(TDataModule1& data, ReportPrinter& printer, PrintNotices notices,
                         QObject* parent)
    : QObject(parent)
    , data_(data)
    , printer_(&printer)
    , notices_(std::move(notices))
    , printedBy_(QStringLiteral("Orv " ORV_VERSION))
    , Timer1(new QTimer(this)) {
    setObjectName(QStringLiteral("Print_boll"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerMs);
    connect(Timer1, &QTimer::timeout, this, &TPrint_boll::Timer1Timer);
}

void TPrint_boll::requestNotePrint(int n, int copies, bool preview) {
    requestedNote = n;
    requestedCopies = copies;
    requestedPreview = preview;
    requestedLotNote.reset();
    // Enabling a running timer leaves it running: a stream of requests cannot put the print
    // off for ever, and the one that fires prints the latest.
    if (!Timer1->isActive())
        Timer1->start();
}

void TPrint_boll::requestLotNotePrint(const StoredNote& note, int copies, bool preview) {
    requestNotePrint(note.num, copies, preview);
    requestedLotNote = note;
}

void TPrint_boll::Timer1Timer() {
    Timer1->stop();
    const int printerCopies = printer_->copies();
    printer_->setCopies(requestedCopies);
    std::optional<NoteView> note;
    if (requestedLotNote)
        note = NoteView{*requestedLotNote, computeNoteFields(requestedLotNote->totals)};
    else
        note = data_.findNote(requestedNote);

    if (!note) {
        const QString problem = data_.lastError();
        if (problem.isEmpty())
            notices_.information(tr("errore bolla in stampa"));
        else
            notices_.error(problem);
    } else if (const std::optional<ProgramRecord> program =
                   programOfNote(data_, note->note.programma)) {
        const bool lotTotal = note->note.totals.totpartita > 0;
        printNote(*note, *program, lotTotal ? NoteReport::stp_totpart : NoteReport::QuickRep1,
                  requestedPreview);
    } else {
        notices_.information(tr("errore programma in stampa"));
    }
    printer_->setCopies(printerCopies);
}

void TPrint_boll::printNoteFromList(int k, bool partita, bool preview) {
    const std::optional<NoteView> note = data_.findNote(k);
    if (!note)
        return;
    const std::optional<ProgramRecord> program = programOfNote(data_, note->note.programma);
    if (!program)
        return;
    const bool lotTotal = note->note.totals.totpartita > 0 && partita;
    printNote(*note, *program, lotTotal ? NoteReport::stp_totpart : NoteReport::QuickRep1, preview);
}

void TPrint_boll::printRunTotals(int p, bool preview) {
    const std::optional<ProgramRecord> program = findProgram(data_, programCode(p));
    if (!program) {
        notices_.information(tr("errore programma in stampa"));
        return;
    }
    // No snapshot yet prints a lot of nothing: every total 0.
    const TotalsSnapshot totals = data_.readTotalsSnapshot().value_or(TotalsSnapshot{});
    print(gradeSheetDocument(runningTotalsSheet(totals, *program, context()),
                             tr("Totali Temporanei")),
          preview);
}

void TPrint_boll::printNote(const NoteView& note, const ProgramRecord& program, NoteReport report,
                            bool preview) {
    const int num = note.note.num;
    const QString name = num > 0 ? tr("Bolla %1").arg(num) : tr("Bolla non archiviata");
    const ReportDocument document =
        gradeSheetDocument(noteSheet(note, program, report, context()), name);
    print(document, preview);
    if (preview || !dirpdf_)
        return;
    const QString fileName = notePdfName(num, note.note.data.date(), QTime::currentTime());
    const QString problem = archiveNotePdf(dirpdf_(), fileName, document);
    if (!problem.isEmpty())
        notices_.error(problem);
}

void TPrint_boll::print(const ReportDocument& document, bool preview) {
    if (preview) {
        printer_->preview(document);
        return;
    }
    const QString problem = printer_->print(document);
    if (!problem.isEmpty())
        notices_.error(tr("%1 non stampata: %2").arg(document.name, problem));
}

SheetContext TPrint_boll::context() const {
    return {QDateTime::currentDateTime(), systemDecimalPoint(), printedBy_};
}
