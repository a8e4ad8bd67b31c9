#include "LotLedger.h"

#include "EventLog.h"
#include "GradeTotals.h"
#include "LiveTotals.h"
#include "LotControl.h"
#include "LotNote.h"
#include "MachineSettings.h"
#include "NoteActions.h"
#include "NoteStore.h"
#include "OperatorBoxes.h"
#include "kl2dat.h"
#include "kl2main.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

// How long a line in the status bar stays.
constexpr int kStatusLineMs = 15000;

QString programCode(int program) {
    return QStringLiteral("%1").arg(program, 2, 10, QLatin1Char('0'));
}

std::string stepName(LotEndStep step) {
    switch (step) {
    case LotEndStep::Idle:
        return "nessuna";
    case LotEndStep::Requested:
        return "richiesta";
    case LotEndStep::Reading:
        return "lettura totali";
    case LotEndStep::Storing:
        return "salvataggio bolla";
    case LotEndStep::Printing:
        return "stampa bolla";
    case LotEndStep::Zeroing:
        return "azzeramento";
    }
    return {};
}

QPlainTextEdit* barcodeList(TMain& window) {
    return window.findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"));
}

QString firstBarcode(TMain& window) {
    return barcodeList(window)->document()->firstBlock().text().trimmed();
}

// The code the note carries leaves the list; a code scanned for the next lot stays.
void takeBarcode(TMain& window, const QString& code) {
    QTextDocument* list = barcodeList(window)->document();
    if (code.isEmpty() || firstBarcode(window) != code)
        return;
    QTextCursor cursor(list->firstBlock());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    if (cursor.position() == cursor.anchor()) // a single line: nothing follows it
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// What the operator gave the lot, as its note is to carry it.
LotEndData lotEndData(const LotData& lot, const QString& barcode) {
    return {lot.number, lot.producerCode, lot.producerName, lot.note, lot.lotTotal, barcode};
}

LotData lotDataOf(const LotEndData& kept) {
    return {kept.number, kept.producerCode, kept.producerName, kept.note, kept.lotTotal};
}

} // namespace

LotLedger::LotLedger(TMain& window, LiveTotals& totals, LotControl& lot, NoteActions& notes)
    : QObject(&window)
    , window_(window)
    , totals_(totals)
    , lot_(lot)
    , notes_(notes) {
    setObjectName(QStringLiteral("LotLedger"));
}

void LotLedger::load() {
    if (loaded_ || !window_.data().isOpen())
        return;
    loaded_ = true;
    const std::optional<LotEnd> kept = window_.data().readLotEnd();
    if (!kept) {
        logEvent("fine partita: stato non letto: " +
                 window_.data().lastError().simplified().toStdString() + "\r\n");
        return;
    }
    record_ = *kept;
    if (record_.step == LotEndStep::Idle)
        return;
    window_.runState().endLotFromLotTotals = record_.lotCounters;
    resumeDue_ = true;
    restarted_ = true;
    logEvent("fine partita in sospeso dall'ultima chiusura: " + stepName(record_.step) + "\r\n");
}

void LotLedger::advance(LotEndStep step) {
    record_.step = step;
    if (step == LotEndStep::Idle || step == LotEndStep::Reading) {
        // Nothing of the lot is kept yet (or any more).
        record_.note = 0;
    }
    if (step == LotEndStep::Idle)
        record_.lot = {};
    keepRecord();
    if (stepReached)
        stepReached(record_.step);
}

void LotLedger::keepRecord() {
    // The archive keeps the step for a restart. When it cannot, the lot goes on all the same
    // (storing its note will fail there too and say so), and the step is written again at the
    // next status answer: a stale step must not send a restart back to a lot already zeroed.
    const bool alreadyUnkept = unkept_;
    unkept_ = !window_.data().writeLotEnd(record_);
    if (unkept_ && !alreadyUnkept)
        logEvent("fine partita: passo " + stepName(record_.step) + " non registrato: " +
                 window_.data().lastError().simplified().toStdString() + "\r\n");
}

bool LotLedger::underWay() const {
    return running_ || (record_.step != LotEndStep::Idle && !failed_);
}

QString LotLedger::refusal(bool whileFailed) {
    load();
    if (underWay())
        return tr("Fine partita in corso: attendere la bolla della partita");
    if (failed_ && whileFailed)
        return tr("Partita finita senza bolla: premere F9 per salvarla");
    return {};
}

void LotLedger::say(const QString& line) {
    window_.statusBar()->showMessage(line, kStatusLineMs);
}

bool LotLedger::refuse(const char* command, bool whileFailed) {
    const QString why = refusal(whileFailed);
    if (why.isEmpty())
        return false;
    say(why);
    logEvent(std::string("comando ") + command + " rifiutato: " + why.toStdString() + "\r\n");
    return true;
}

QString LotLedger::countersName() const {
    return record_.lotCounters ? tr("totali di partita") : tr("totali correnti");
}

QCoro::Task<> LotLedger::endLotCommand() {
    load();
    if (underWay()) {
        refuse("F9");
        co_return;
    }
    if (failed_ || dischargeFailed_) {
        // The retry reads the very counters that ended the lot, whatever the setting says now.
        co_await request(record_.lotCounters);
        co_return;
    }
    if (machineSettings().fine_part_auto == 0) {
        // The next tick asks for the lot counters' end of lot.
        window_.runState().endLotRequest = true;
        co_return;
    }
    co_await request(false);
}

QCoro::Task<> LotLedger::lotEndRequested() {
    load();
    if ((underWay() || failed_) && !record_.lotCounters) {
        // The operator's end of the running totals is under way, or waits for F9 to keep its
        // note: the machine's lot ends after it.
        machineEndWaiting_ = true;
        logEvent("fine partita della macchina in attesa della fine partita in corso\r\n");
        co_return;
    }
    if (underWay() || failed_) {
        // The same lot (its end is under way), or a lot that waits for F9 to keep its note.
        logEvent("fine partita della macchina ignorata: " + refusal().toStdString() + "\r\n");
        co_return;
    }
    co_await request(true);
}

QCoro::Task<> LotLedger::request(bool lotCounters) {
    running_ = true;
    record_.lotCounters = lotCounters;
    window_.runState().endLotFromLotTotals = lotCounters;
    const bool discharged = co_await rejectStationDischarges(window_);
    running_ = false;
    if (window_.closing())
        co_return;
    if (!discharged) {
        // Nothing has happened to the lot: F9 asks again for the same counters (the machine
        // reports its state "5" only once).
        const QString why = tr("Centralina scarti: fine partita non eseguita, premere F9 per "
                               "riprovare");
        say(why);
        logEvent(why.toStdString() + "\r\n");
        dischargeFailed_ = true;
        if (!failed_)
            backToIdle();
        co_return;
    }
    failed_ = false;
    dischargeFailed_ = false;
    record_.lot = lotEndData(notes_.lotData().lotData(), firstBarcode(window_));
    advance(LotEndStep::Requested);
    window_.timer2().start();
}

QCoro::Task<> LotLedger::endOfLot() {
    load();
    if (running_ || failed_ || record_.step != LotEndStep::Requested)
        co_return; // a Timer2 that belongs to no end of lot
    co_await finish();
}

QCoro::Task<> LotLedger::finish() {
    running_ = true;
    // Cleared on every way out below; none of them is inside a co_await.
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } const guard{running_};

    RunState& state = window_.runState();
    if (!state.connected || !window_.controller()) {
        fail(tr("La centralina è spenta, accenderla per favore!"));
        co_return;
    }
    // The lot data the note is to carry go with the step, for a restart.
    record_.lot = lotEndData(notes_.lotData().lotData(), firstBarcode(window_));
    advance(LotEndStep::Reading);
    const TotalsReading reading = co_await totals_.readFinalTotals(counters());
    if (window_.closing())
        co_return;
    if (reading.complete)
        totals_.showReading(reading);
    co_await totals_.checkQualityLimits();
    if (window_.closing())
        co_return;
    if (state.currentProgram == 0) {
        // No program graded the lot: nothing to keep, nothing to zero.
        advance(LotEndStep::Idle);
        backToIdle();
        co_return;
    }
    if (!reading.complete) {
        logEvent("fine partita: totali non letti, bolla non salvata\r\n");
        fail(tr("Fine partita: i totali della partita non sono stati letti.\n"
                "La bolla non è stata salvata e i totali non sono stati azzerati.\n"
                "Premere F9: rilegge gli stessi contatori (%1), salva la bolla e poi li azzera.")
                 .arg(countersName()));
        co_return;
    }

    NoteBuffer note = lotNote(noteTotals(reading.totals), programCode(state.currentProgram),
                              QDateTime::currentDateTime(), record_.lot.barcode);
    putLotData(lotDataOf(record_.lot), note);
    const MachineSettings& settings = machineSettings();
    const bool printed = settings.stampa == 1;
    const auto refused = [this](const QString& problem) {
        logEvent("fine partita: bolla non salvata: " + problem.simplified().toStdString() + "\r\n");
        fail(tr("Fine partita: la bolla non è stata salvata.\n%1\n"
                "I totali non sono stati azzerati. Rimossa la causa, premere F9: rilegge gli "
                "stessi contatori (%2), salva la bolla e poi li azzera.")
                 .arg(problem, countersName()));
    };
    if (settings.archiviazione == 1) {
        advance(LotEndStep::Storing);
        LotEnd stored = record_;
        stored.step = LotEndStep::Printing;
        const NoteSaved saved = saveLotNote(window_.data(), note, stored);
        if (!saved.ok()) {
            refused(saved.problem);
            co_return;
        }
        // The archive took the note and the step in one transaction.
        record_.step = LotEndStep::Printing;
        record_.note = saved.num;
        if (stepReached)
            stepReached(record_.step);
        logEvent("fine partita: bolla " + std::to_string(saved.num) + " salvata\r\n");
        if (printed)
            co_await print(storedNoteOf(note, saved.num).note, true);
    } else if (printed) {
        // Not archived: the printed note is all that is kept of the lot.
        const NoteReading unstored = storedNoteOf(note, 0);
        if (!unstored.problem.isEmpty()) {
            refused(unstored.problem);
            co_return;
        }
        co_await print(unstored.note, false);
    }
    if (window_.closing())
        co_return;
    advance(LotEndStep::Zeroing);
    takeBarcode(window_, record_.lot.barcode);
    notes_.lotData().clear();
    co_await zero();
}

QCoro::Task<> LotLedger::print(StoredNote note, bool stored) {
    if (window_.hooks().printLotNote)
        co_await window_.hooks().printLotNote(note, stored);
}

QCoro::Task<> LotLedger::zero() {
    const bool ask = !record_.lotCounters && !zeroingAgreed_;
    const Zeroing zeroed = co_await lot_.zeroCounters(counters(), ask);
    if (window_.closing())
        co_return;
    if (zeroed == Zeroing::NotDone) {
        // The note is kept: the counters are zeroed once the controller answers again.
        zeroingAgreed_ = true; // a No would have ended here as declined
        resumeDue_ = true;
        logEvent("fine partita: azzeramento non eseguito, ripetuto alla prossima risposta\r\n");
        co_return;
    }
    zeroingAgreed_ = false;
    advance(LotEndStep::Idle);
    backToIdle();
}

void LotLedger::backToIdle() {
    window_.runState().endLotFromLotTotals = false;
    if (machineEndWaiting_) {
        machineEndWaiting_ = false;
        window_.runState().endLotRequest = true; // the next tick asks for it
    }
}

void LotLedger::fail(const QString& box) {
    failed_ = true;
    // Nothing of the lot was kept: a restart reads its counters again.
    advance(LotEndStep::Reading);
    window_.boxes().error(box);
}

void LotLedger::controllerAnswered() {
    load();
    if (unkept_ && !running_)
        keepRecord();
    if (!resumeDue_ || running_ || window_.closing())
        return;
    resumeDue_ = false;
    window_.startFlow(resume());
}

QCoro::Task<> LotLedger::resume() {
    logEvent("fine partita: ripresa dal passo " + stepName(record_.step) + "\r\n");
    switch (record_.step) {
    case LotEndStep::Idle:
        break;
    case LotEndStep::Requested:
        // The station discharged before the program stopped; Timer2 gives it its time again.
        putBackLotData();
        window_.timer2().start();
        break;
    case LotEndStep::Reading:
    case LotEndStep::Storing:
        // Nothing was kept: the counters still hold the lot, and the lot data come back to the
        // screen as the operator gave them, the barcode at the head of its list.
        putBackLotData();
        co_await finish();
        break;
    case LotEndStep::Printing: {
        const bool reprinted = co_await reprint();
        if (reprinted) {
            if (!window_.closing() && record_.step == LotEndStep::Zeroing)
                co_await zeroAgain();
            break;
        }
        // The note is gone from the archive (put back from a copy, emptied): the counters, not
        // zeroed yet, make it again rather than be zeroed with no note of the lot.
        putBackLotData();
        co_await finish();
        break;
    }
    case LotEndStep::Zeroing:
        co_await zeroAgain();
        break;
    }
}

QCoro::Task<bool> LotLedger::reprint() {
    const std::optional<NoteView> stored = window_.data().findNote(record_.note);
    if (!stored) {
        logEvent("fine partita: bolla " + std::to_string(record_.note) +
                 " non trovata nell'archivio, rifatta dai contatori\r\n");
        co_return false;
    }
    running_ = true;
    logEvent("fine partita: bolla " + std::to_string(record_.note) +
             " stampata di nuovo dopo il riavvio\r\n");
    co_await print(stored->note, true);
    running_ = false;
    if (!window_.closing())
        advance(LotEndStep::Zeroing);
    co_return true;
}

void LotLedger::putBackLotData() {
    if (!restarted_)
        return;
    restarted_ = false;
    notes_.lotData().setLotData(lotDataOf(record_.lot));
    if (!record_.lot.barcode.isEmpty() && firstBarcode(window_) != record_.lot.barcode) {
        QTextCursor head(barcodeList(window_)->document());
        head.insertText(record_.lot.barcode + QLatin1Char('\n'));
    }
}

QCoro::Task<> LotLedger::zeroAgain() {
    running_ = true;
    const ZeroingDue due = co_await zeroingDue();
    if (window_.closing()) {
        running_ = false;
        co_return;
    }
    switch (due) {
    case ZeroingDue::Unknown:
        resumeDue_ = true; // asked again at the next status answer
        break;
    case ZeroingDue::AlreadyDone:
        logEvent("fine partita: contatori della bolla " + std::to_string(record_.note) +
                 " gia' azzerati\r\n");
        zeroingAgreed_ = false;
        advance(LotEndStep::Idle);
        backToIdle();
        break;
    case ZeroingDue::Due:
        co_await zero();
        break;
    }
    running_ = false;
}

QCoro::Task<LotLedger::ZeroingDue> LotLedger::zeroingDue() {
    RunState& state = window_.runState();
    if (!state.connected || !window_.controller())
        co_return ZeroingDue::Unknown;
    // The zeroing command may have reached the controller though its answer never came back (a
    // restart, a line that failed): a zeroing sent twice would zero the next lot. The machine
    // keeps a lot it ended in state "5" until its lot counters are zeroed.
    if (record_.lotCounters)
        co_return state.machineState.stateCode == "5" ? ZeroingDue::Due : ZeroingDue::AlreadyDone;
    // The running counters only grow between zeroings: counters that fell below the stored
    // note's were zeroed since. Each calibre is compared over all qualities, which holds when
    // the lines were given other qualities meanwhile.
    const std::optional<NoteView> stored =
        record_.note > 0 ? window_.data().findNote(record_.note) : std::nullopt;
    if (!stored || stored->note.totals.tot == NoteTotals{}.tot)
        co_return ZeroingDue::Due; // nothing to compare with
    const TotalsReading held = co_await totals_.readFinalTotals(counters());
    if (!held.complete)
        co_return ZeroingDue::Unknown;
    const NoteTotals counted = noteTotals(held.totals);
    for (std::size_t c = 0; c < counted.tot.front().size(); ++c) {
        std::int64_t now = 0;
        std::int64_t noted = 0;
        for (std::size_t q = 0; q < counted.tot.size(); ++q) {
            now += counted.tot[q][c];
            noted += stored->note.totals.tot[q][c];
        }
        if (now < noted)
            co_return ZeroingDue::AlreadyDone;
    }
    co_return ZeroingDue::Due;
}
