#pragma once

#include "ServiceWindow.h"

#include <atomic>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;
class TTrasfView;
struct rcTestTaraTazza;

// How the table of a chain of cups is read: the cups asked for (the chain, at most the 512 the
// controller's table holds), the range sent ("001" and their number in three digits) and the
// time-out, 150 link units per cup.
struct TareReading {
    int cups = 0;
    std::string range;
    long timeout = 0;
};
TareReading tareReadingFor(int chainCups);

// "TABELLA TARA": the tare the controller keeps for every cup of the chain, on each of the four
// lines, one row per cup; "Rinfresca" reads it again. The controller's table holds 512 cups: a
// longer chain is read and shown up to cup 512, and the window says so. While the table comes
// (seconds for a long chain) the transfer window shows how far it has got, and the operator may
// give it up there; a read given up or failed leaves the grid as it was.
class Ttabtara : public ServiceWindow {
    Q_OBJECT
public:
    Ttabtara(ServiceRun& run, QWidget* parent);

    // "Ta&bella Tara".
    QCoro::Task<> openFromMenu();

private:
    QCoro::Task<> refresh();
    // The table read under the transfer window; false when the read failed.
    QCoro::Task<bool> readTable();
    void showTares(const rcTestTaraTazza& table);
    // The grid as wide as its five columns, so that no tare is hidden behind a scroll bar.
    void fitColumns();
    QCoro::Task<> closed(int result) override;
    void retranslate() override;

    FixedTexts texts_{"Ttabtara"};
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* refresh_ = nullptr;
    QLabel* longChain_ = nullptr;
    TTrasfView* transfer_ = nullptr;
    // Of the last opening, for "Rinfresca".
    TareReading reading_;
    // The cups of the chain at the last opening, for the note on a long chain.
    int chain_ = 0;
    // Written by the controller's thread while the table comes.
    std::atomic<int> cupsArrived_{0};
    // The newest read's flag, set when the operator gives it up and read by the controller's
    // thread. Each read has its own: a read given up may still be draining the line when the
    // window is closed and opened again, and the new read must neither clear its flag nor be
    // ended by it; only the newest read ends the progress window and fills the grid.
    std::shared_ptr<std::atomic<bool>> cancelled_;
};
