/*
 * Handles each status answer from the controller. queryStatus asks for the state and stores it in
 * state_. It then runs these steps in order: board identification (until a version answer sets
 * boardIdentified), the state panel, the working-machine follow-up, the cup readings, the
 * program-number check and, on state 0 or a pending reconfigure, the machine configuration. Each
 * step reaches the controller only through awaited controller_->exchange calls, one lambda at a
 * time. Incomplete settings hold back the tare, rotation and configuration writes while reads go
 * on, and hooks are called only while the window is not closing.
 */
#include "kl2main.h"

#include "EventLog.h"
#include "MachineSettings.h"
#include "MachineTexts.h"
#include "MainMenu.h"
#include "NumberText.h"
#include "OutsideExchange.h"
#include "ShownText.h"
#include "StatusPanels.h"
#include "clDravo.h"

#include <QAction>
#include <QLabel>

namespace {

// Stands for a program field that does not parse cleanly; it lies outside 1-98 and is not 0, so
// the feed stays blocked and no reload is asked.
constexpr int kNoProgramField = 99;
// Working answers per unit of the auto-refresh setting: a refresh of 2 sets the countdown to 88,
// so 88 working answers pass between two totals collections.
constexpr int kTotalsTicksPerRefresh = 44;
// Tare point sent to board code 1 in place of the settings' point_gest.
constexpr int kOldBoardTarePoint = 94;
constexpr long kUnits = TMain::kStatusTimeoutUnits;

// States 4 and 5 count as working: only they run followWorkingMachine, and only other known states
// show the feed-blocked sign.
bool isWorking(const std::string& code) {
    return code == "4" || code == "5";
}

// Joins the five fields with the separator, e.g. {a,b,c,d,e} with "/" gives "a/b/c/d/e".
std::string joined(const std::array<std::string, 5>& fields, const std::string& separator) {
    std::string text = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        text += separator + fields[i];
    return text;
}

// The four tare-delay fields as the settings give them, taken before the flow waits on the
// controller so that the exchange works on one consistent set.
struct TareDelay {
    int delay;
    int distance;
    int point;
    int pause;

    // Sends the four values in the order SetTareDelay takes them, with the same kUnits every
    // request here uses.
    bool sendTo(cDravo& c) const { return c.SetTareDelay(kUnits, delay, distance, point, pause); }
};

TareDelay tareDelayOf(const MachineSettings& settings) {
    return {settings.delay_tara, settings.distanza_fc, settings.point_gest, settings.ritfc};
}

} // namespace

QCoro::Task<> TMain::queryStatus() {
    const auto answer =
        co_await controller_->exchange([](cDravo& c) -> std::optional<rcStateMachine> {
            if (!c.QueryState(kUnits))
                return std::nullopt;
            return c.GetState();
        });
    // A failed query marks the link down and shows the off text; no later step talks to the
    // controller, but readingShown is still called unless the window is closing.
    if (!answer) {
        showControllerOff();
        state_.connected = false;
        if (hooks_.readingShown && !closing_)
            hooks_.readingShown();
        co_return;
    }
    state_.connected = true;
    // Stored before the steps below, which read the answer from state_.machineState rather than
    // from answer.
    state_.machineState = *answer;
    // End-stop lines are logged only when the first end-stop field is filled.
    if (!answer->endStops[0].empty()) {
        logEvent("ALBERO - " + answer->shaftCup + "\r\n");
        logEvent("FC - " + joined(answer->endStops, "/") + "\r\n");
    }
    panels_->setRightAligned(StatusPanels::kMachineState, false);
    if (!state_.boardIdentified)
        co_await identifyBoard();
    showMachineState(answer->stateCode);
    if (isWorking(answer->stateCode))
        co_await followWorkingMachine();
    showCupReadings();
    co_await followProgramNumber();
    if (answer->stateCode == "0" || state_.reconfigure)
        co_await configureMachine();
    if (hooks_.controllerAnswered && !closing_)
        hooks_.controllerAnswered();
    if (hooks_.readingShown && !closing_)
        hooks_.readingShown();
}

void TMain::showControllerOff() {
    panels_->setRightAligned(StatusPanels::kMachineState, true);
    panels_->setTranslatedText(StatusPanels::kMachineState, "TMain",
                               QT_TR_NOOP("0 - Centralina off "));
}

QCoro::Task<> TMain::identifyBoard() {
    const auto version = co_await controller_->exchange([](cDravo& c) {
        return c.ReadVersion(kUnits) ? std::optional(c.GetVersion()) : std::nullopt;
    });
    // Without a version answer the board stays unidentified and is asked again at the next status,
    // while applyBoardCode still runs with the code already held.
    if (version) {
        state_.boardIdentified = true;
        state_.versionText = "old board";
        QString caption = QString::fromStdString(state_.baseCaption);
        // An empty version leaves "old board" as the version text and the title at the base
        // caption.
        if (!version->empty()) {
            state_.versionText = *version;
            caption += QStringLiteral(" / ") + QString::fromStdString(state_.versionText);
        }
        const auto board = co_await controller_->exchange([](cDravo& c) {
            return c.ReadBoardType(kUnits) ? std::optional(c.GetBoardType()) : std::nullopt;
        });
        // A failed board-type read leaves code 0, which applyBoardCode handles in its default
        // case.
        state_.boardCode = board.value_or(0);
        if (board)
            caption += boardCaption(state_.boardCode);
        setWindowTitle(caption);
    }
    co_await applyBoardCode();
}

bool TMain::settingsMaySetUpTheMachine() {
    const MachineSettings& settings = machineSettings();
    if (!settings.incomplete()) {
        heldConfigurationReason_.clear();
        return true;
    }
    // Defaults standing in for values that could not be read would replace the machine's own
    // calibration: nothing goes out until the settings are mended.
    panels_->setTranslatedText(StatusPanels::kProgress, "TMain",
                               QT_TR_NOOP("Impostazioni incomplete: centralina non configurata"));
    // The reason is logged only when it differs from the last one logged, so the status loop does
    // not repeat it at every answer; complete settings clear it, so a later problem is logged
    // again.
    if (heldConfigurationReason_ != settings.loadProblem) {
        heldConfigurationReason_ = settings.loadProblem;
        logEvent("configurazione non inviata, impostazioni incomplete: " +
                 settings.loadProblem.simplified().toStdString() + "\r\n");
    }
    return false;
}

QCoro::Task<> TMain::applyBoardCode() {
    const MachineSettings& settings = machineSettings();
    const bool setUp = settingsMaySetUpTheMachine();
    // Board 1 gets only the settings' delay with distance 0, point 94 and pause 0, and no cup
    // fields. Boards 2 and 3 get the full tare delay and the encoder check. Any other code, 0
    // included, hides the cup fields and disables the tare table.
    switch (state_.boardCode) {
    case 1: {
        const TareDelay tare{settings.delay_tara, 0, kOldBoardTarePoint, 0};
        if (setUp)
            co_await controller_->exchange([tare](cDravo& c) { return tare.sendTo(c); });
        menu_->tareTable()->setEnabled(false);
        setCupFieldsVisible(false, false);
        break;
    }
    case 2:
    case 3: {
        menu_->tareTable()->setEnabled(!state_.oldBoardMode);
        setCupFieldsVisible(true, settings.v_tazzebad);
        const TareDelay tare = tareDelayOf(settings);
        if (setUp)
            co_await controller_->exchange([tare](cDravo& c) { return tare.sendTo(c); });
        const auto rotation = co_await controller_->exchange([](cDravo& c) {
            // The rotation is read only when HasVersion holds; otherwise the panel and direction
            // stay untouched.
            return c.HasVersion() && c.ReadRotation(kUnits) ? std::optional(c.GetRotation())
                                                            : std::nullopt;
        });
        if (rotation) {
            const bool clockwise = *rotation == 1;
            panels_->setTranslatedText(StatusPanels::kProgress, "TMain",
                                       clockwise ? QT_TR_NOOP("set Encoder orario")
                                                 : QT_TR_NOOP("set Encoder antiorario"));
            const bool wanted = machineSettings().rotdirection;
            // The write goes out only when the board's direction differs from rotdirection, e.g. a
            // clockwise board (1) with rotdirection false is sent SetRotation(false).
            if (clockwise != wanted && setUp)
                co_await controller_->exchange(
                    [wanted](cDravo& c) { return c.SetRotation(kUnits, wanted); });
        }
        break;
    }
    default:
        menu_->tareTable()->setEnabled(false);
        setCupFieldsVisible(false, false);
        break;
    }
}

void TMain::setCupFieldsVisible(bool cupNumber, bool badCups) {
    cupNumber_->setVisible(cupNumber);
    setBadCupsVisible(badCups);
}

void TMain::setBadCupsVisible(bool visible) {
    badCups_->setVisible(visible);
    badCupsCaption_->setVisible(visible);
}

void TMain::showMachineState(const std::string& code) {
    const QString text = machineStateText(code);
    // An unknown code gives an empty text and leaves both the panel and the feed-blocked sign as
    // they were.
    if (!text.isEmpty())
        panels_->setText(StatusPanels::kMachineState, text);
    if (!text.isEmpty() && !isWorking(code))
        feedBlocked_->show();
    // A 4 rearms the latch, so a run of 5s raises at most one end-of-lot request until the next 4,
    // and only when fine_part_auto is above 0.
    if (code == "4")
        state_.state5Seen = false;
    if (code == "5" && !state_.state5Seen) {
        state_.state5Seen = true;
        if (machineSettings().fine_part_auto > 0)
            state_.endLotRequest = true;
    }
}

QCoro::Task<> TMain::followWorkingMachine() {
    const LenientNumber field = readLenient(state_.machineState.programNumber);
    const int program = field.clean ? field.value : kNoProgramField;
    if (program >= 1 && program <= 98)
        feedBlocked_->hide();

    // Program 0 while working means none is loaded: the program kept from the previous run is
    // asked for, and a refusal clears programToReload.
    if (program == 0 && state_.programToReload > 0 && hooks_.reloadProgram) {
        const OutsideExchange hold(state_);
        const int wanted = state_.programToReload;
        if (hooks_.reloadProgram(wanted))
            logEvent("reload prog (" + std::to_string(wanted) + ")\r\n");
        else
            state_.programToReload = 0; // not in the archive: not asked for again
    }

    if (state_.autoRefreshCountdown > 0) {
        --state_.autoRefreshCountdown;
        co_return;
    }
    // A refresh of 0 leaves the countdown at 0 and collects nothing, so the setting is read again
    // at every working answer.
    const int refresh = hooks_.refreshValue ? hooks_.refreshValue() : machineSettings().autorefresh;
    state_.autoRefreshCountdown = refresh * kTotalsTicksPerRefresh;
    if (refresh > 0)
        co_await runHook(hooks_.collectTotals);
}

void TMain::showCupReadings() {
    const rcStateMachine& answer = state_.machineState;
    state_.stateDigit = lenientInt(answer.stateCode);
    const QString rate = QString::fromStdString(answer.cupRate);
    // The rate's first two characters are the units and the third the tenth: "125" shows as
    // "12,5tz/s".
    panels_->setText(StatusPanels::kCupRate, rate.left(2) + ',' + rate.mid(2, 1) + tr("tz/s"));
    showText(*badCups_, QString::fromStdString(answer.badCups));
    showText(*cupNumber_, QString::fromStdString(answer.shaftCup.substr(0, 3)));
}

QCoro::Task<> TMain::followProgramNumber() {
    const LenientNumber field = readLenient(state_.machineState.programNumber);
    // A garbled field or the program already held changes nothing; a new one is shown and its
    // totals collected before the change is logged.
    if (!field.clean || field.value == state_.currentProgram)
        co_return;
    state_.currentProgram = field.value;
    if (hooks_.showProgram)
        hooks_.showProgram(field.value);
    co_await runHook(hooks_.collectTotals);
    logEvent("update program  vis " + std::to_string(field.value) + "\r\n");
}

QCoro::Task<> TMain::configureMachine() {
    if (!settingsMaySetUpTheMachine())
        co_return;
    const MachineSettings& settings = machineSettings();
    const TareDelay tare = tareDelayOf(settings);
    const int magnetKind = magnetThreeStep_ ? 1 : 0;
    const std::string installation = settings.installString.toStdString();
    const bool clockwise = settings.rotdirection;
    if (state_.boardCode > 0)
        co_await controller_->exchange([tare](cDravo& c) { return tare.sendTo(c); });
    // The tare delay goes to any board code above 0, the magnet type only to codes above 1.
    if (state_.boardCode > 1)
        co_await controller_->exchange(
            [magnetKind](cDravo& c) { return c.SetMagnetType(kUnits, magnetKind); });
    // installation is captured by reference; it lives in this coroutine frame until the exchange
    // has been awaited.
    co_await controller_->exchange(
        [&installation](cDravo& c) { return c.SendLetter("C", installation); });
    // No exchange result is checked here: reconfigure is cleared once the installation letter has
    // been sent, answered or not.
    state_.reconfigure = false;
    // A board without a version counts the rotation step as done without sending it.
    co_await controller_->exchange(
        [clockwise](cDravo& c) { return !c.HasVersion() || c.SetRotation(kUnits, clockwise); });
    // The zero command goes out once after reopenDevices sets zeroAfterReset.
    if (state_.zeroAfterReset) {
        co_await controller_->exchange([](cDravo& c) { return c.SendLetter("Z", ""); });
        state_.zeroAfterReset = false;
    }
    if (hooks_.showTotals)
        hooks_.showTotals();
    logEvent("init Kl3 board\r\n");
}
