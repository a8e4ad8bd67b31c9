#pragma once

#include "TotalsChart.h"
#include "TotalsView.h"

#include <QCoroTask>
#include <QObject>
#include <array>
#include <memory>

class TMain;

// The totals the operator watches during a lot, read from the controller into the run state and
// shown in the totals grid and its charts, with the quality alarm that follows their shares.
class LiveTotals : public QObject {
public:
    explicit LiveTotals(TMain& window);

    // The running totals (letter "V"), shown and stored; the reject weight is asked for at the
    // next tick and this reading uses the one last fetched.
    QCoro::Task<> collectTotals();
    // The lot totals (letter "v"), the reject weight read first.
    QCoro::Task<> collectLotTotals();
    // The running totals, then the quality alarm set from their shares.
    QCoro::Task<> collectTotalsAndCheckLimits();
    // One reading of the running or the lot totals, as above; true only when every page
    // answered, so that a lot is never closed on a reading with a page missing.
    QCoro::Task<bool> readTotals(bool lot);

    void showTotals();
    void storeTotalsAndPercentages();
    QCoro::Task<> checkQualityLimits();
    QCoro::Task<> acknowledgeAlarm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> readRejectWeight();
    QCoro::Task<> setAlarm(bool on);
    void showNumbers();
    void showCharts();

    TMain& window_;
    TotalsView view_;
    std::array<std::unique_ptr<TotalsChart>, 4> charts_;
};
