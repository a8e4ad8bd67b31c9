#pragma once

#include "DataRecords.h"
#include "TotalsReadings.h"

#include <QCoroTask>
#include <QObject>
#include <functional>

class LiveTotals;
class LotControl;
class NoteActions;
class TMain;

// The end of a lot, from the request to the zeroing of its counters: the one owner of where it
// has got to. Its steps (idle -> requested -> reading -> storing -> printing -> zeroing -> idle)
// and the counters it reads (the lot's or the running ones) are kept in the archive, so a restart
// goes on from the step it stopped at and never repeats one that was done: a lot gets exactly one
// note, and its counters are zeroed only once that note is safely stored.
//
// Meeting other flows: F9 and F8 are refused while an end of lot is pending or under way, with a
// line in the status bar, and so are the service windows. The machine's state "5" during the end
// of its own lot is the same lot and is ignored; during the operator's end of the running totals
// it waits for that one to finish. A failed end of lot waits for F9, which reads the same
// counters again. Its reading waits for any reading of the totals under way and then reads
// afresh, into a record of its own.
class LotLedger : public QObject {
    Q_OBJECT
public:
    LotLedger(TMain& window, LiveTotals& totals, LotControl& lot, NoteActions& notes);

    // F9 and "&Fine Lavorazione (F9)": a new end of lot, or the retry of one that failed.
    QCoro::Task<> endLotCommand();
    // The polling loop: the machine reported state "5", or F9 asked for the lot counters.
    QCoro::Task<> lotEndRequested();
    // Timer2: the reject station has had its time to discharge.
    QCoro::Task<> endOfLot();
    // After every status answer: goes on with an end of lot a restart left pending, or with a
    // zeroing the controller did not take.
    void controllerAnswered();

    // Why a command that would disturb the end of lot (F8, a service window) must wait; empty
    // when nothing stands in its way. whileFailed: the command would also lose a lot that waits
    // for F9 to keep its note (it zeroes the counters).
    QString refusal(bool whileFailed = true);
    // Shows the refusal in the status bar and logs it; true when the command must not run.
    bool refuse(const char* command, bool whileFailed = true);

    // Where the end of lot stands (what the archive kept, once it is open).
    LotEndStep step() {
        load();
        return record_.step;
    }
    bool failed() const { return failed_; }
    // Tests stop the flow here to prove what overlaps each step; called whenever the step changes.
    std::function<void(LotEndStep)> stepReached;

private:
    // The request of an end of lot: the reject station discharges, then Timer2 runs it.
    QCoro::Task<> request(bool lotCounters);
    // From the reading of the final totals to the zeroing.
    QCoro::Task<> finish();
    // A restart's pending step.
    QCoro::Task<> resume();
    QCoro::Task<> print(StoredNote note, bool stored);
    // The note a restart found stored but maybe not printed: printed (again), then the zeroing.
    // False when the archive no longer holds it.
    QCoro::Task<bool> reprint();
    QCoro::Task<> zero();
    // A zeroing that may already have reached the controller, done only if it did not.
    QCoro::Task<> zeroAgain();
    enum class ZeroingDue { Due, AlreadyDone, Unknown };
    QCoro::Task<ZeroingDue> zeroingDue();
    void fail(const QString& box);
    // A line in the status bar, for a while.
    void say(const QString& line);
    // Nothing pending any more: a machine's end of lot that waited is asked for.
    void backToIdle();
    // The end of lot moves to the step; the archive keeps it with the lot's data.
    void advance(LotEndStep step);
    void keepRecord();
    // After a restart, the lot data of the lot being ended go back where the operator left them.
    void putBackLotData();
    // The record kept by the archive, read once the archive is open.
    void load();
    Counters counters() const { return record_.lotCounters ? Counters::Lot : Counters::Running; }
    QString countersName() const;
    bool underWay() const;

    TMain& window_;
    LiveTotals& totals_;
    LotControl& lot_;
    NoteActions& notes_;
    LotEnd record_;
    bool loaded_ = false;
    // The archive did not take the last step; it is written again at the next status answer.
    bool unkept_ = false;
    // A flow of the ledger is under way (the station's discharge, or the steps after Timer2).
    bool running_ = false;
    // Stopped before its note was kept: F9 tries again with the same counters.
    bool failed_ = false;
    // The reject station did not discharge: nothing happened to the lot, and F9 asks again for
    // the same counters.
    bool dischargeFailed_ = false;
    // The step recorded was left by an earlier run of the program, or a zeroing the controller
    // did not take: it goes on at the next status answer.
    bool resumeDue_ = false;
    // The record was left by an earlier run of the program.
    bool restarted_ = false;
    // The operator's Yes to zeroing the running counters, kept while the zeroing is retried.
    bool zeroingAgreed_ = false;
    // The machine ended its lot while the operator's end of the running totals was under way.
    bool machineEndWaiting_ = false;
};
