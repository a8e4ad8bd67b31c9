/*
 * Schedules and carries out delivery-note prints. request records the latest note, copies and
 * preview flag, and starts Timer1. Timer1Timer starts carryOut, or sets due_ when a print is
 * already running so that carryOut starts again once it finishes. carryOut reads the note from a
 * lot note, the configured reader or the data module. It then prints or previews it with the
 * requested copies, may archive a PDF copy, and ends every waiting Done before it shows notices.
 * The list and running-totals prints skip the timer and run at once.
 */
#include "printboll.h"

#include "NotePage.h"
#include "NotePdfArchive.h"
#include "ProgramStore.h"
#include "RegionalFormats.h"
#include "ReportPrinter.h"
#include "ReportProgram.h"
#include "databaseacc.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <memory>

namespace {

// Prints the page, or shows it; empty when done, else why not.
QString printOrShow(ReportPrinter& printer, const ReportDocument& document, bool preview) {
    if (preview) {
        printer.preview(document);
        return {};
    }
    return printer.print(document);
}

} // namespace

NoteToPrint readNoteToPrint(TDataModule1& data, int num) {
    NoteToPrint found;
    found.note = data.findNote(num);
    if (found.note)
        found.program = programOfNote(data, found.note->note.programma);
    // lastError is read after both lookups, so a failure in either is reported. printFound checks
    // it before checking for a missing note or program.
    found.archiveProblem = data.lastError();
    return found;
}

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

TPrint_boll::~TPrint_boll() {
    // Every caller still waiting or in flight gets a final outcome, so a future made by
    // printThroughTimer is always finished.
    const PrintOutcome closing{tr("stampa annullata: programma in chiusura"), {}};
    end(waiting_, closing);
    end(inFlight_, closing);
}

void TPrint_boll::requestNotePrint(int n, int copies, bool preview, Done done) {
    request(n, copies, preview, std::nullopt, std::move(done));
}

void TPrint_boll::requestLotNotePrint(const StoredNote& note, int copies, bool preview, Done done) {
    request(note.num, copies, preview, note, std::move(done));
}

void TPrint_boll::request(int n, int copies, bool preview, std::optional<StoredNote> lotNote,
                          Done done) {
    // Only a pending request for the same stored note with equal copies and preview joins it; lot
    // notes never join, since their content comes with the request. Example: two requests for note
    // 12 with 2 copies share one print and both Done get its outcome. A later request for note 13
    // ends them with the "replaced" outcome.
    const bool joins = pending_ && !lotNote && !requestedLotNote && requestedNote == n &&
                       requestedCopies == copies && requestedPreview == preview;
    if (pending_ && !joins)
        end(waiting_, {tr("non stampata: sostituita dalla richiesta della bolla %1").arg(n), {}});
    requestedNote = n;
    requestedCopies = copies;
    requestedPreview = preview;
    requestedLotNote = std::move(lotNote);
    pending_ = true;
    // An empty Done is not stored, because end calls every stored one.
    if (done)
        waiting_.push_back(std::move(done));
    // Enabling a running timer leaves it running: a stream of requests cannot put the print
    // off for ever, and the one that fires prints the latest.
    if (!Timer1->isActive())
        Timer1->start();
}

void TPrint_boll::Timer1Timer() {
    // Timer1 is not single-shot, so it is stopped at once; otherwise it would fire again every
    // interval.
    Timer1->stop();
    if (!pending_)
        return;
    // The request being carried out goes first; this one follows as soon as it is over.
    if (carrying_) {
        due_ = true;
        return;
    }
    carryOut();
}

QCoro::Task<> TPrint_boll::carryOut() {
    // The waiting callers move to inFlight_ before the await, so a request that arrives during the
    // read starts a new waiting list of its own.
    pending_ = false;
    carrying_ = true;
    inFlight_ = std::exchange(waiting_, {});
    // The request fields are copied now, because a new request may overwrite them while read is
    // suspended.
    const int num = requestedNote;
    const int copies = requestedCopies;
    const bool preview = requestedPreview;
    std::optional<StoredNote> lotNote = std::exchange(requestedLotNote, std::nullopt);
    // The QPointer detects destruction during the await, after which the destructor has already
    // ended inFlight_.
    const QPointer<TPrint_boll> alive(this);
    const NoteToPrint found = co_await read(std::move(lotNote), num);
    if (!alive)
        co_return; // its callers were told as it went
    Notices notices;
    const PrintOutcome outcome = printFound(found, copies, preview, notices);
    // carrying_ is cleared before callbacks and notices run, so a timer tick during them starts
    // the next print directly instead of only setting due_.
    carrying_ = false;
    // Callers learn the outcome before any box waits for the operator.
    end(inFlight_, outcome);
    tell(notices);
    // alive is checked again because callbacks and notice boxes run code outside this object.
    if (alive && due_) {
        due_ = false;
        // This re-enters Timer1Timer, which prints the latest request if one is still pending.
        Timer1Timer();
    }
}

QCoro::Task<NoteToPrint> TPrint_boll::read(std::optional<StoredNote> lotNote, int num) {
    if (lotNote) {
        NoteToPrint found;
        // A lot note carries its own record, so its fields come from its totals instead of from
        // the archive.
        found.note = NoteView{*lotNote, computeNoteFields(lotNote->totals)};
        found.program = programOfNote(data_, lotNote->programma);
        found.archiveProblem = data_.lastError();
        co_return found;
    }
    // A configured reader takes over the archive read; without one, the data module is read on
    // this thread.
    if (reader_)
        co_return co_await reader_(num);
    co_return readNoteToPrint(data_, num);
}

PrintOutcome TPrint_boll::printFound(const NoteToPrint& found, int copies, bool preview,
                                     Notices& notices) {
    // The checks run in order: an archive problem is shown as an error, while a missing note or a
    // missing program is shown as information.
    if (!found.archiveProblem.isEmpty()) {
        notices.push_back({true, found.archiveProblem});
        return {found.archiveProblem, {}};
    }
    if (!found.note) {
        const QString missing = tr("errore bolla in stampa");
        notices.push_back({false, missing});
        return {missing, {}};
    }
    if (!found.program) {
        const QString missing = tr("errore programma in stampa");
        notices.push_back({false, missing});
        return {missing, {}};
    }
    // The printer's copy count is swapped for this request and restored afterwards, so the
    // requested count does not stick for later prints.
    const int printerCopies = printer_->copies();
    printer_->setCopies(copies);
    const PrintOutcome outcome =
        printNote(*found.note, *found.program, requestedReport(found.note->note), preview, notices);
    printer_->setCopies(printerCopies);
    return outcome;
}

void TPrint_boll::printNoteFromList(int k, bool partita, bool preview) {
    const std::optional<NoteView> note = data_.findNote(k);
    if (!note)
        return;
    const std::optional<ProgramRecord> program = programOfNote(data_, note->note.programma);
    if (!program)
        return;
    // Example: a note with totpartita 0 prints in grams even with Partita ticked.
    const bool lotTotal = note->note.totals.totpartita > 0 && partita;
    Notices notices;
    printNote(*note, *program, lotTotal ? NoteReport::stp_totpart : NoteReport::QuickRep1, preview,
              notices);
    tell(notices);
}

void TPrint_boll::printRunTotals(int p, bool preview) {
    const std::optional<ProgramRecord> program = findProgram(data_, programCode(p));
    if (!program) {
        notices_.information(tr("errore programma in stampa"));
        return;
    }
    // No snapshot yet prints a lot of nothing: every total 0.
    const TotalsSnapshot totals = data_.readTotalsSnapshot().value_or(TotalsSnapshot{});
    const ReportDocument document = gradeSheetDocument(
        runningTotalsSheet(totals, *program, context()), tr("Totali Temporanei"));
    const QString problem = printOrShow(*printer_, document, preview);
    if (!problem.isEmpty())
        notices_.error(tr("%1 non stampata: %2").arg(document.name, problem));
}

NoteReport TPrint_boll::requestedReport(const StoredNote& note) {
    return note.totals.totpartita > 0 ? NoteReport::stp_totpart : NoteReport::QuickRep1;
}

ReportDocument TPrint_boll::noteDocument(const NoteView& note, const ProgramRecord& program,
                                         NoteReport report, const SheetContext& context) {
    const int num = note.note.num;
    // A number of 0 or below gets the generic name used for a note that was not archived.
    const QString name = num > 0 ? tr("Bolla %1").arg(num) : tr("Bolla non archiviata");
    return gradeSheetDocument(noteSheet(note, program, report, context), name);
}

PrintOutcome TPrint_boll::printNote(const NoteView& note, const ProgramRecord& program,
                                    NoteReport report, bool preview, Notices& notices) {
    const int num = note.note.num;
    const ReportDocument document = noteDocument(note, program, report, context());
    PrintOutcome outcome;
    const QString problem = printOrShow(*printer_, document, preview);
    if (!problem.isEmpty()) {
        outcome.notPrinted = problem;
        notices.push_back({true, tr("%1 non stampata: %2").arg(document.name, problem)});
    }
    // The copy is written whether or not the paper went out: it may be all that is left.
    if (preview || !dirpdf_)
        return outcome;
    // Previews, and forms with no PDF folder, returned above. dirpdf_ is called anew for each
    // note, so a changed setting applies to the next print.
    const QString fileName = notePdfName(num, note.note.data.date(), QTime::currentTime());
    outcome.pdfProblem = archiveNotePdf(dirpdf_(), fileName, document);
    if (!outcome.pdfProblem.isEmpty())
        notices.push_back({true, outcome.pdfProblem});
    return outcome;
}

void TPrint_boll::tell(const Notices& notices) const {
    for (const Notice& notice : notices) {
        // A notice whose handler is unset is skipped.
        const auto& show = notice.error ? notices_.error : notices_.information;
        if (show)
            show(notice.text);
    }
}

SheetContext TPrint_boll::context() const {
    return {QDateTime::currentDateTime(), systemDecimalPoint(), printedBy_};
}

void TPrint_boll::end(std::vector<Done>& callers, const PrintOutcome& outcome) {
    // std::exchange empties the list before any callback runs, so a callback that triggers another
    // end cannot reach the same Done twice.
    for (const Done& done : std::exchange(callers, {}))
        done(outcome);
}

QCoro::Task<PrintOutcome> printThroughTimer(TPrint_boll& printing, StoredNote note, bool stored,
                                            int copies, bool preview) {
    // TPrint_boll calls every Done once, its own end included, so the future always gets its
    // outcome.
    const auto promise = std::make_shared<QPromise<PrintOutcome>>();
    QFuture<PrintOutcome> outcome = promise->future();
    promise->start();
    const TPrint_boll::Done done = [promise](const PrintOutcome& ended) {
        promise->addResult(ended);
        promise->finish();
    };
    // stored selects the archive read by number; otherwise the note itself travels with the
    // request.
    if (stored)
        printing.requestNotePrint(note.num, copies, preview, done);
    else
        printing.requestLotNotePrint(note, copies, preview, done);
    co_return co_await outcome;
}
