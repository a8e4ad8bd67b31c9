/*
 * Turns the controller's four line pages and the reject station's weight into one grade reading.
 * It then shows the reading's numbers, shares and per-quality charts, stores it as the totals
 * snapshot, and drives the quality alarm. Every reading runs readPages through readings_. The run
 * state's gradeTotals keeps the last shown reading and supplies the reject weight to running
 * readings. After each awaited device exchange, the code checks whether the window is closing or
 * the device is gone.
 */
#include "LiveTotals.h"

#include "GradeTotals.h"
#include "MachineSettings.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "RejectScale.h"
#include "StatusPanels.h"
#include "TotalsWiring.h"
#include "clDravo.h"
#include "clPellix.h"
#include "databaseacc.h"
#include "kl2main.h"

#include <QEvent>
#include <QLabel>
#include <cmath>
#include <optional>

namespace {

// Each page request waits up to 5000 ms for the controller's answer.
constexpr long kPageTimeoutMs = 5000;

QLabel* alarmPicture(TMain& window) {
    return window.findChild<QLabel*>(QStringLiteral("Image2"));
}

} // namespace

bool withinQualityLimits(const std::array<int, 4>& limits, const std::array<double, 4>& shares) {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        // A limit is broken only when the share is strictly above it: a limit of 20 passes a share
        // of 20.0 and fails one of 20.5. Limits and shares are paired by position.
        if (double(limits[i]) < shares[i])
            return false;
    }
    return true;
}

LiveTotals::LiveTotals(TMain& window)
    : QObject(&window)
    , window_(window)
    , readings_([this](Counters counters) { return readPages(counters); })
    , view_(*window.centralWidget()) {
    setObjectName(QStringLiteral("LiveTotals"));
    for (int q = 1; q <= grade::kGradedQualities; ++q) {
        auto* page = window.findChild<QWidget*>(QStringLiteral("PageQ%1").arg(q));
        charts_[q - 1] = std::make_unique<TotalsChart>(*page, q);
    }
    // The filter makes a click on the alarm picture acknowledge the alarm (see eventFilter).
    alarmPicture(window)->installEventFilter(this);
}

QCoro::Task<> LiveTotals::collectTotals() {
    if (!window_.runState().connected || !window_.controller()) {
        window_.boxes().error(TMain::tr("La centralina è spenta, accenderla per favore!"));
        co_return;
    }
    if (window_.rejectStation())
        window_.runState().rejectWeightRequest = true;
    const TotalsReading reading = co_await readings_.joined(Counters::Running);
    // Only a complete reading is shown; after a failed page the screen keeps the totals it showed
    // before.
    if (reading.complete && !window_.closing())
        showReading(reading);
}

QCoro::Task<TotalsReading> LiveTotals::readFinalTotals(Counters counters) {
    // The lot's note carries the station's weight as it is now, not the one last fetched: after
    // a restart nothing was fetched yet.
    if (counters == Counters::Running)
        co_await readRejectWeight(window_.runState().gradeTotals);
    co_return co_await readings_.afresh(counters);
}

void LiveTotals::showReading(const TotalsReading& reading) {
    // The reading becomes the run state's totals first, because showNumbers and the snapshot read
    // them from there.
    window_.runState().gradeTotals = reading.totals;
    // The charts are drawn once, from the shares the snapshot leaves on screen.
    showNumbers();
    storeTotalsAndPercentages();
    showCharts();
    if (window_.hooks().readingShown)
        window_.hooks().readingShown();
}

QCoro::Task<TotalsReading> LiveTotals::readPages(Counters counters) {
    TotalsReading reading;
    RunState& state = window_.runState();
    if (!state.connected || !window_.controller())
        co_return reading;
    const bool lot = counters == Counters::Lot;
    // A lot reading fetches its reject weight before any controller page is asked; a running
    // reading copies the stored weight at the end.
    if (lot)
        co_await readRejectWeight(reading.totals);

    const OutsideExchange hold(state);
    const MachineSettings& settings = machineSettings();
    reading.complete = true;
    for (int line = 1; line <= 4; ++line) {
        const std::string page = "2" + std::to_string(line - 1);
        const auto answer = co_await window_.controller()->exchange(
            [&page, lot](cDravo& c) -> std::optional<rcRichiestaTotali> {
                if (lot)
                    return c.ReadLotTotals(kPageTimeoutMs, page) ? std::optional(c.GetLotTotals())
                                                                 : std::nullopt;
                return c.ReadTotals(kPageTimeoutMs, page) ? std::optional(c.GetTotals())
                                                          : std::nullopt;
            });
        // The reading ends at once, marked incomplete.
        if (window_.closing() || !window_.controller()) {
            reading.complete = false;
            co_return reading;
        }
        if (!answer) {
            // The other pages are still asked, so that the operator sees every page's box.
            reading.complete = false;
            continue;
        }
        // The settings hold "Qualità1" to "Qualità5" as 0 to 4; the fifth, the rejects, is
        // weighed by the reject station and a line graded into it is not counted.
        const int quality = settings.qualitaL[std::size_t(line - 1)] + 1;
        // Each field is multiplied by xmoltiply; a value of 0 or less leaves the fields as read.
        addLinePage(reading.totals, *answer, quality, settings.xmoltiply);
    }
    // The running totals take the reject weight the polling loop fetched last.
    if (!lot)
        reading.totals[grade::kReject] = state.gradeTotals[grade::kReject];
    // The sums come last, because the grand total includes the reject weight just put in place.
    sumReading(reading.totals);
    co_return reading;
}

QCoro::Task<> LiveTotals::readRejectWeight(GradeTotals& into) {
    RunState& state = window_.runState();
    // Without a station, the weight the screen shows stands.
    into[grade::kReject] = state.gradeTotals[grade::kReject];
    if (!window_.rejectStation())
        co_return;
    const OutsideExchange hold(state);
    const auto decimals = co_await window_.rejectStation()->exchange([](cPellix& s) {
        // A negative code means no decimals were read, so the ones read earlier are kept.
        const int code = s.StationDecimals();
        return code >= 0 ? std::optional(code) : std::nullopt;
    });
    if (window_.closing() || !window_.rejectStation())
        co_return;
    if (decimals) {
        state.rejectDecimals = *decimals;
        state.rejectDecimalsRead = true;
    }
    const auto weight = co_await window_.rejectStation()->exchange([](cPellix& s) {
        double first = 0;
        double second = 0;
        // Only the second of the two weights is used, and only when StationWeights returns more
        // than 0.
        return s.StationWeights(first, second) > 0 ? std::optional(second) : std::nullopt;
    });
    if (window_.closing())
        co_return;
    if (!weight) {
        window_.panels().setTranslatedText(StatusPanels::kRejectState, "TMain",
                                           QT_TRANSLATE_NOOP("TMain", "? - errore scarti "));
        co_return;
    }
    window_.panels().setTranslatedText(StatusPanels::kRejectState, "TMain",
                                       QT_TRANSLATE_NOOP("TMain", "1-SCARTI ON "));
    // Until the decimals have been read once, the factor is 0 and the weight copied at the start
    // stands. With a factor of 10, a weight of 12.34 is stored as 123.
    const int factor = state.rejectDecimalsRead ? gramsPerUnit(state.rejectDecimals) : 0;
    if (factor)
        into[grade::kReject] = std::int32_t(std::lround(*weight * factor));
}

void LiveTotals::showTotals() {
    showNumbers();
    showCharts();
}

void LiveTotals::showNumbers() {
    view_.show(window_.runState().gradeTotals, machineSettings().totaligrammi == 1);
}

void LiveTotals::storeTotalsAndPercentages() {
    TDataModule1& data = window_.data();
    // If the snapshot cannot be written, nothing is read back and the shares worked out on screen
    // stay.
    if (!data.writeTotalsSnapshot(noteTotals(window_.runState().gradeTotals)))
        return;
    const std::optional<TotalsSnapshot> snapshot = data.readTotalsSnapshot();
    if (!snapshot)
        return; // no snapshot table: the shares worked out on screen stay
    window_.runState().percQ = snapshot->fields.percq;
    // Nothing graded: the shares stay cleared rather than read as 0.00 % of nothing.
    if (window_.runState().gradeTotals[grade::kGrandTotal] < 1)
        return;
    view_.showShares(snapshot->fields);
}

void LiveTotals::showCharts() {
    for (int q = 1; q <= grade::kGradedQualities; ++q)
        charts_[q - 1]->show(view_.shares()[q - 1], view_.calibreNames(q));
}

QCoro::Task<> LiveTotals::checkQualityLimits() {
    const auto& percQ = window_.runState().percQ;
    // percQ[0] is not checked: the four limits are compared against percQ[1] to percQ[4].
    co_await setAlarm(
        !withinQualityLimits(machineSettings().limpercq, {percQ[1], percQ[2], percQ[3], percQ[4]}));
}

QCoro::Task<> LiveTotals::acknowledgeAlarm() {
    co_await setAlarm(false);
}

QCoro::Task<> LiveTotals::setAlarm(bool on) {
    QLabel* picture = alarmPicture(window_);
    // Visibility and enabled state change together, so the picture only takes clicks while the
    // alarm is on; eventFilter checks isEnabled.
    picture->setVisible(on);
    picture->setEnabled(on);
    window_.runState().qualityAlarm = on;
    // The controller's link sends the alarm with its status queries, on its own thread.
    if (window_.controller())
        co_await window_.controller()->exchange([on](cDravo& c) {
            c.alarmOn = on;
            return true;
        });
}

bool LiveTotals::eventFilter(QObject* watched, QEvent* event) {
    // Only a mouse release over an enabled widget acknowledges the alarm, and the event is passed
    // on rather than swallowed.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isEnabled())
        window_.startFlow(acknowledgeAlarm());
    return QObject::eventFilter(watched, event);
}
