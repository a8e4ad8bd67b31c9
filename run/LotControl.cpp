/*
 * Zeroes the controller's running or lot counters and plugs the end of lot into the main window.
 * zeroCounters may ask the operator, checks that the window is not closing and the machine is on,
 * then calls sendZeroing. sendZeroing zeroes the reject station if there is one, waits a pause,
 * sends the letter to the controller and waits again. A Done result makes the totals be read
 * afresh. wireLotControl builds LotControl and its LotLedger, links them, and routes the run
 * hooks, menu entries and F8/F9 to the ledger or zeroTotals.
 */
#include "LotControl.h"

#include "FunctionKeys.h"
#include "LiveTotals.h"
#include "LotLedger.h"
#include "MenuEntries.h"
#include "NoteActions.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "StatusPanels.h"
#include "clDravo.h"
#include "clPellix.h"
#include "kl2main.h"

namespace {

// The controller needs this long (0.000004 of a day) before and after a zeroing command.
constexpr std::chrono::milliseconds kZeroingPause{346};

} // namespace

LotControl::LotControl(TMain& window, LiveTotals& totals)
    : QObject(&window)
    , window_(window)
    , totals_(totals) {
    setObjectName(QStringLiteral("LotControl"));
}

bool LotControl::machineOff() {
    // Both the connected flag and a controller object are needed; otherwise the operator sees the
    // error and the caller stops with NotDone.
    if (window_.runState().connected && window_.controller())
        return false;
    window_.boxes().error(tr("La centralina è spenta, accenderla per favore!"));
    return true;
}

QCoro::Task<> LotControl::zeroTotals() {
    // A lot without its note keeps its counters until F9 has stored it.
    if (ledger_ && ledger_->refuse("F8"))
        co_return;
    co_await zeroCounters(Counters::Running, true);
}

QCoro::Task<Zeroing> LotControl::zeroCounters(Counters counters, bool ask) {
    window_.boxes().beep();
    if (ask && !window_.boxes().question(tr("I totali verranno azzerati, vuoi continuare ?")))
        co_return Zeroing::Declined;
    // Closed while the question was up: the controller is not off, the program is going.
    if (window_.closing())
        co_return Zeroing::NotDone;
    if (machineOff())
        co_return Zeroing::NotDone;
    // Counters::Lot sends "v"; every other value sends "V".
    const Zeroing zeroed = co_await sendZeroing(counters == Counters::Lot ? "v" : "V");
    // Only a zeroing the controller took triggers a fresh reading of the totals; Declined and
    // NotDone leave the screen unchanged.
    if (zeroed == Zeroing::Done)
        co_await totals_.collectTotals();
    co_return zeroed;
}

QCoro::Task<Zeroing> LotControl::sendZeroing(const char* letter) {
    // Without a reject station there is nothing of it to zero.
    if (StationLane* station = window_.rejectStation()) {
        // A station that does not answer is only reported; the controller's own zeroing still
        // follows.
        const bool zeroed =
            co_await station->exchange([](cPellix& s) { return s.StationZero() > 0; });
        if (window_.closing())
            co_return Zeroing::NotDone;
        if (zeroed)
            window_.panels().setTranslatedText(StatusPanels::kRejectState, "LotControl",
                                               QT_TR_NOOP("1-SCARTI ON "));
        else
            window_.boxes().error(tr("richiesta totali della centralina scarti non risposta!"));
    }
    // hold stays alive until the coroutine returns, across both pauses and the command.
    const OutsideExchange hold(window_.runState());
    co_await window_.pauses().pause(kZeroingPause);
    if (window_.closing() || !window_.controller())
        co_return Zeroing::NotDone;
    const std::string command = letter;
    // command is captured by reference, which is sound only because the exchange is awaited while
    // command is still in scope.
    const bool taken = co_await window_.controller()->exchange(
        [&command](cDravo& c) { return c.SendLetter(command, "1"); });
    co_await window_.pauses().pause(kZeroingPause);
    // A refused command still waits the second pause before returning NotDone.
    if (window_.closing() || !taken)
        co_return Zeroing::NotDone;
    co_return Zeroing::Done;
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
    auto* lot = new LotControl(window, totals);
    // The window must already hold a NoteActions child, because findChild's result is dereferenced
    // without a check.
    auto* ledger = new LotLedger(window, totals, *lot, *window.findChild<NoteActions*>());
    lot->setLedger(*ledger);
    RunHooks& hooks = window.hooks();
    // The hooks hold a raw ledger pointer; the ledger is parented to the window, so it lives as
    // long as the window.
    hooks.endOfLot = [ledger] { return ledger->endOfLot(); };
    hooks.lotEndRequested = [ledger] { return ledger->lotEndRequested(); };
    hooks.controllerAnswered = [ledger] { ledger->controllerAnswered(); };
    hooks.lotEndRefusal = [ledger](const char* command, bool zeroes) {
        return ledger->refuse(command, zeroes);
    };
    QAction* zeroing = serveMenuEntry(window, "Azzeramento", lot,
                                      [&window, lot] { window.startFlow(lot->zeroTotals()); });
    QAction* ending = serveMenuEntry(window, "FineLavorazione", ledger, [&window, ledger] {
        window.startFlow(ledger->endLotCommand());
    });
    // F8 and F9 trigger the menu actions, so a key press and a menu choice start the same flow.
    addFunctionKey(window, Qt::Key_F8, true, [zeroing] { zeroing->trigger(); });
    addFunctionKey(window, Qt::Key_F9, true, [ending] { ending->trigger(); });
}
