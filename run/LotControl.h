#pragma once

#include <QCoroTask>
#include <QObject>

class LiveTotals;
class NoteActions;
class QPlainTextEdit;
class TMain;
struct NoteRecord;

// The lot from zeroing to delivery note: the zeroing of the running and the lot totals, the
// operator's end of lot (F9) and the end-of-lot processing that Timer2 starts once the reject
// station has discharged. A finished lot is never lost: its counters are zeroed only after its
// note was stored (or, when notes are not archived, printed), and until then F9 ends it again.
class LotControl : public QObject {
    Q_OBJECT
public:
    LotControl(TMain& window, LiveTotals& totals, NoteActions& notes);

    // "&Azzeramento   (F8)": the running totals, after the operator's Yes.
    QCoro::Task<> zeroTotals();
    // The lot totals, without asking.
    QCoro::Task<> zeroLotTotals();
    // "&Fine Lavorazione (F9)".
    QCoro::Task<> endLotCommand();
    // Final totals, delivery note, print, zeroing for the next lot.
    QCoro::Task<> endOfLot();

private:
    // The reject station's zeroing, then the controller's counters of letter "V" (running) or
    // "v" (lot) with the status query held off around them, then a fresh reading.
    QCoro::Task<> zeroCounters(const char* letter);
    QCoro::Task<> processEndOfLot(bool fromLotTotals);
    // Stores and prints the lot's note as the settings ask; false, said and logged, when the
    // lot could not be kept, and then nothing may be zeroed.
    bool keepLotNote(const NoteRecord& note);
    QString firstBarcode() const;
    void takeFirstBarcode();
    bool machineOff();

    TMain& window_;
    LiveTotals& totals_;
    NoteActions& notes_;
    QPlainTextEdit* barcodes_ = nullptr;
    // One end of lot at a time: a Timer2 that fires while one is under way is ignored.
    bool ending_ = false;
};

// Tells the reject station to discharge the lot's rejects ("V"); true when it did, or when
// there is no station to ask, so that the end of lot goes on.
QCoro::Task<bool> rejectStationDischarges(TMain& window);

// Plugs the lot control into the run: menu entries and F8, F9, the end-of-lot hook.
void wireLotControl(TMain& window, LiveTotals& totals);
