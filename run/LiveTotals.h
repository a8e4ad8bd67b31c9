#pragma once

#include "TotalsChart.h"
#include "TotalsReadings.h"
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
    // next tick and this reading uses the one last fetched. A reading of the running totals
    // under way is joined; the screen changes only on a reading of every page.
    QCoro::Task<> collectTotals();
    // The final totals of a lot, read afresh into a record of their own, the station's reject
    // weight asked for first; the caller shows them with showReading once it keeps them.
    QCoro::Task<TotalsReading> readFinalTotals(Counters counters);
    // A complete reading on screen: the grid, the snapshot and its shares, the charts.
    void showReading(const TotalsReading& reading);

    void showTotals();
    void storeTotalsAndPercentages();
    QCoro::Task<> checkQualityLimits();
    QCoro::Task<> acknowledgeAlarm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads every page of the counters, one page after the other; never touches the screen.
    QCoro::Task<TotalsReading> readPages(Counters counters);
    QCoro::Task<> readRejectWeight(GradeTotals& into);
    QCoro::Task<> setAlarm(bool on);
    void showNumbers();
    void showCharts();

    TMain& window_;
    TotalsReadings readings_;
    TotalsView view_;
    std::array<std::unique_ptr<TotalsChart>, 4> charts_;
};
