#include "LotControl.h"

#include "EventLog.h"
#include "FunctionKeys.h"
#include "GradeTotals.h"
#include "LiveTotals.h"
#include "LotNote.h"
#include "MachineSettings.h"
#include "MenuEntries.h"
#include "NoteActions.h"
#include "NoteStore.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "StatusPanels.h"
#include "clDravo.h"
#include "clPellix.h"
#include "kl2dat.h"
#include "kl2main.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {

// The controller needs this long (0.000004 of a day) before and after a zeroing command.
constexpr std::chrono::milliseconds kZeroingPause{346};

QString programCode(int program) {
    return QStringLiteral("%1").arg(program, 2, 10, QLatin1Char('0'));
}

} // namespace

LotControl::LotControl(TMain& window, LiveTotals& totals, NoteActions& notes)
    : QObject(&window)
    , window_(window)
    , totals_(totals)
    , notes_(notes)
    , barcodes_(window.findChild<QPlainTextEdit*>(QStringLiteral("ListaBarcode"))) {
    setObjectName(QStringLiteral("LotControl"));
}

bool LotControl::machineOff() {
    if (window_.runState().connected && window_.controller())
        return false;
    window_.boxes().error(tr("La centralina è spenta, accenderla per favore!"));
    return true;
}

QCoro::Task<> LotControl::zeroTotals() {
    window_.boxes().beep();
    if (!window_.boxes().question(tr("I totali verranno azzerati, vuoi continuare ?")))
        co_return;
    if (machineOff())
        co_return;
    co_await zeroCounters("V");
}

QCoro::Task<> LotControl::zeroLotTotals() {
    window_.boxes().beep();
    if (machineOff())
        co_return;
    co_await zeroCounters("v");
}

QCoro::Task<> LotControl::zeroCounters(const char* letter) {
    // Without a reject station there is nothing of it to zero.
    if (StationLane* station = window_.rejectStation()) {
        const bool zeroed =
            co_await station->exchange([](cPellix& s) { return s.StationZero() > 0; });
        if (window_.closing())
            co_return;
        if (zeroed)
            window_.panels().setTranslatedText(StatusPanels::kRejectState, "LotControl",
                                               QT_TR_NOOP("1-SCARTI ON "));
        else
            window_.boxes().error(tr("richiesta totali della centralina scarti non risposta!"));
    }
    {
        const OutsideExchange hold(window_.runState());
        co_await window_.pauses().pause(kZeroingPause);
        if (window_.closing() || !window_.controller())
            co_return;
        const std::string command = letter;
        co_await window_.controller()->exchange(
            [&command](cDravo& c) { return c.SendLetter(command, "1"); });
        co_await window_.pauses().pause(kZeroingPause);
        if (window_.closing())
            co_return;
    }
    co_await totals_.collectTotals();
}

QCoro::Task<> LotControl::endLotCommand() {
    if (machineSettings().fine_part_auto == 0) {
        // The next tick reads the lot totals' end of lot.
        window_.runState().endLotRequest = true;
        co_return;
    }
    const bool discharging = co_await rejectStationDischarges(window_);
    if (discharging && !window_.closing())
        window_.timer2().start();
}

QCoro::Task<> LotControl::endOfLot() {
    if (ending_)
        co_return;
    ending_ = true;
    // Read once: whatever happens below, the next lot starts without it.
    const bool fromLotTotals = window_.runState().endLotFromLotTotals;
    window_.runState().endLotFromLotTotals = false;
    co_await processEndOfLot(fromLotTotals);
    ending_ = false;
}

QCoro::Task<> LotControl::processEndOfLot(bool fromLotTotals) {
    if (machineOff())
        co_return;
    const bool read = co_await totals_.readTotals(fromLotTotals);
    if (window_.closing())
        co_return;
    co_await totals_.checkQualityLimits();
    if (window_.closing())
        co_return;
    RunState& state = window_.runState();
    if (state.currentProgram == 0)
        co_return;
    if (!read) {
        logEvent("fine partita: totali non letti, bolla non salvata\r\n");
        window_.boxes().error(tr("Fine partita: i totali della partita non sono stati letti.\n"
                                 "La bolla non è stata salvata e i totali non sono stati "
                                 "azzerati: premere F9 per ripetere."));
        co_return;
    }

    NoteBuffer note = lotNote(noteTotals(state.gradeTotals), programCode(state.currentProgram),
                              QDateTime::currentDateTime(), firstBarcode());
    putLotData(notes_.lotData().lotData(), note);
    if (!keepLotNote(note))
        co_return;

    takeFirstBarcode();
    notes_.lotData().clear();
    if (fromLotTotals)
        co_await zeroLotTotals();
    else
        co_await zeroTotals();
}

bool LotControl::keepLotNote(const NoteBuffer& note) {
    const MachineSettings& settings = machineSettings();
    const RunHooks& hooks = window_.hooks();
    const auto refuse = [this](const QString& problem) {
        logEvent("fine partita: bolla non salvata: " + problem.simplified().toStdString() + "\r\n");
        window_.boxes().error(tr("Fine partita: la bolla non è stata salvata.\n%1\n"
                                 "I totali non sono stati azzerati: rimossa la causa, premere "
                                 "F9 per salvarla di nuovo.")
                                  .arg(problem));
        return false;
    };
    if (settings.archiviazione == 1) {
        const NoteSaved saved = saveNewNote(window_.data(), note);
        if (!saved.ok())
            return refuse(saved.problem);
        logEvent("fine partita: bolla " + std::to_string(saved.num) + " salvata\r\n");
        if (settings.stampa == 1 && hooks.printLotNote)
            hooks.printLotNote(storedNoteOf(note, saved.num).note, true);
        return true;
    }
    if (settings.stampa != 1)
        return true;
    // Not archived: the printed note is all that is kept of the lot.
    const NoteReading reading = storedNoteOf(note, 0);
    if (!reading.problem.isEmpty())
        return refuse(reading.problem);
    if (hooks.printLotNote)
        hooks.printLotNote(reading.note, false);
    return true;
}

QString LotControl::firstBarcode() const {
    return barcodes_->document()->firstBlock().text().trimmed();
}

void LotControl::takeFirstBarcode() {
    if (barcodes_->document()->isEmpty())
        return;
    QTextCursor cursor(barcodes_->document()->firstBlock());
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    if (cursor.position() == cursor.anchor()) // a single line: nothing follows it
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

QCoro::Task<bool> rejectStationDischarges(TMain& window) {
    StationLane* station = window.rejectStation();
    if (!station)
        co_return true;
    const bool discharged =
        co_await station->exchange([](cPellix& s) { return s.StationEndOfLot() > 0; });
    co_return discharged;
}

void wireLotControl(TMain& window, LiveTotals& totals) {
    auto* lot = new LotControl(window, totals, *window.findChild<NoteActions*>());
    window.hooks().endOfLot = [lot] { return lot->endOfLot(); };
    QAction* zeroing = serveMenuEntry(window, "Azzeramento", lot,
                                      [&window, lot] { window.startFlow(lot->zeroTotals()); });
    QAction* ending = serveMenuEntry(window, "FineLavorazione", lot,
                                     [&window, lot] { window.startFlow(lot->endLotCommand()); });
    addFunctionKey(window, Qt::Key_F8, true, [zeroing] { zeroing->trigger(); });
    addFunctionKey(window, Qt::Key_F9, true, [ending] { ending->trigger(); });
}
