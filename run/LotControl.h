#pragma once

#include "TotalsReadings.h"

#include <QCoroTask>
#include <QObject>

class LiveTotals;
class LotLedger;
class TMain;

// What a zeroing of the controller's counters came to.
enum class Zeroing {
    Done,     // the controller took the zeroing command
    Declined, // the operator answered No
    NotDone,  // the machine is off, the command was not taken, or the window is closing
};

// The zeroing of the controller's counters: "&Azzeramento   (F8)" for the running totals, and the
// zeroing that ends a lot. F8 waits while an end of lot has a lot without its note.
class LotControl : public QObject {
    Q_OBJECT
public:
    LotControl(TMain& window, LiveTotals& totals);
    void setLedger(LotLedger& ledger) { ledger_ = &ledger; }

    // "&Azzeramento   (F8)": the running totals, after the operator's Yes.
    QCoro::Task<> zeroTotals();
    // The counters of an ended lot: the running ones after the operator's Yes (unless already
    // given), the lot's without asking; then the totals are read again for the screen.
    QCoro::Task<Zeroing> zeroCounters(Counters counters, bool ask);

private:
    QCoro::Task<Zeroing> sendZeroing(const char* letter);
    bool machineOff();

    TMain& window_;
    LiveTotals& totals_;
    LotLedger* ledger_ = nullptr;
};

// Tells the reject station to discharge the lot's rejects ("V"); true when it did, or when
// there is no station to ask, so that the end of lot goes on.
QCoro::Task<bool> rejectStationDischarges(TMain& window);

// Plugs the lot into the run: the zeroing and the end of lot, their menu entries and keys F8 and
// F9, the end-of-lot hooks.
void wireLotControl(TMain& window, LiveTotals& totals);
