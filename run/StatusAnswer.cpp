#include "kl2main.h"

#include "EventLog.h"
#include "MachineSettings.h"
#include "MachineTexts.h"
#include "MainMenu.h"
#include "NumberText.h"
#include "StatusPanels.h"
#include "clDravo.h"

#include <QAction>
#include <QLabel>

namespace {

constexpr int kNoProgramField = 99;
constexpr int kTotalsTicksPerRefresh = 44;
constexpr int kOldBoardTarePoint = 94;

bool isWorking(const std::string& code) {
    return code == "4" || code == "5";
}

std::string joined(const std::array<std::string, 5>& fields, const std::string& separator) {
    std::string text = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i)
        text += separator + fields[i];
    return text;
}

} // namespace

void TMain::queryStatus() {
    if (!controller_->QueryState(kStatusTimeoutUnits)) {
        showControllerOff();
        state_.connected = false;
        return;
    }
    state_.connected = true;
    state_.machineState = controller_->GetState();
    const rcStateMachine& answer = state_.machineState;
    if (!answer.endStops[0].empty()) {
        logEvent("ALBERO - " + answer.shaftCup + "\r\n");
        logEvent("FC - " + joined(answer.endStops, "/") + "\r\n");
    }
    panels_->setRightAligned(StatusPanels::kMachineState, false);
    if (!state_.boardIdentified)
        identifyBoard();
    showMachineState(answer.stateCode);
    if (isWorking(answer.stateCode))
        followWorkingMachine();
    showCupReadings();
    followProgramNumber();
    if (answer.stateCode == "0" || state_.reconfigure)
        configureMachine();
}

void TMain::showControllerOff() {
    panels_->setRightAligned(StatusPanels::kMachineState, true);
    panels_->setText(StatusPanels::kMachineState, tr("0 - Centralina off "));
}

void TMain::identifyBoard() {
    if (controller_->ReadVersion(kStatusTimeoutUnits)) {
        state_.boardIdentified = true;
        state_.versionText = "old board";
        QString caption = QString::fromStdString(state_.baseCaption);
        if (!controller_->GetVersion().empty()) {
            state_.versionText = controller_->GetVersion();
            caption += QStringLiteral(" / ") + QString::fromStdString(state_.versionText);
        }
        if (controller_->ReadBoardType(kStatusTimeoutUnits)) {
            state_.boardCode = controller_->GetBoardType();
            caption += boardCaption(state_.boardCode);
        } else {
            state_.boardCode = 0;
        }
        setWindowTitle(caption);
    }
    applyBoardCode();
}

void TMain::applyBoardCode() {
    const MachineSettings& settings = machineSettings();
    switch (state_.boardCode) {
    case 1:
        controller_->SetTareDelay(kStatusTimeoutUnits, settings.delay_tara, 0, kOldBoardTarePoint,
                                  0);
        menu_->tareTable()->setEnabled(false);
        setCupFieldsVisible(false, false);
        break;
    case 2:
    case 3:
        menu_->tareTable()->setEnabled(!state_.oldBoardMode);
        setCupFieldsVisible(true, settings.v_tazzebad);
        controller_->SetTareDelay(kStatusTimeoutUnits, settings.delay_tara, settings.distanza_fc,
                                  settings.point_gest, settings.ritfc);
        if (controller_->HasVersion() && controller_->ReadRotation(kStatusTimeoutUnits)) {
            const bool clockwise = controller_->GetRotation() == 1;
            panels_->setText(StatusPanels::kProgress,
                             clockwise ? tr("set Encoder orario") : tr("set Encoder antiorario"));
            if (clockwise != settings.rotdirection)
                controller_->SetRotation(kStatusTimeoutUnits, settings.rotdirection);
        }
        break;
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
    if (!text.isEmpty())
        panels_->setText(StatusPanels::kMachineState, text);
    if (!text.isEmpty() && !isWorking(code))
        feedBlocked_->show();
    if (code == "4")
        state_.state5Seen = false;
    if (code == "5" && !state_.state5Seen) {
        state_.state5Seen = true;
        if (machineSettings().fine_part_auto > 0)
            state_.endLotRequest = true;
    }
}

void TMain::followWorkingMachine() {
    const LenientNumber field = readLenient(state_.machineState.programNumber);
    const int program = field.clean ? field.value : kNoProgramField;
    if (program >= 1 && program <= 98)
        feedBlocked_->hide();

    if (program == 0 && state_.programToReload > 0) {
        if (data_.programCount() < state_.programToReload) {
            state_.programToReload = 0;
        } else if (hooks_.reloadProgram) {
            state_.serviceMode = RunState::kExchangeOutsideLoop;
            hooks_.reloadProgram(state_.programToReload);
            state_.serviceMode = 0;
            logEvent("reload prog (" + std::to_string(state_.programToReload) + ")\r\n");
        }
    }

    if (state_.autoRefreshCountdown > 0) {
        --state_.autoRefreshCountdown;
        return;
    }
    const int refresh = hooks_.refreshValue ? hooks_.refreshValue() : machineSettings().autorefresh;
    state_.autoRefreshCountdown = refresh * kTotalsTicksPerRefresh;
    if (refresh > 0 && hooks_.collectTotals)
        hooks_.collectTotals();
}

void TMain::showCupReadings() {
    const rcStateMachine& answer = state_.machineState;
    state_.stateDigit = lenientInt(answer.stateCode);
    const QString rate = QString::fromStdString(answer.cupRate);
    panels_->setText(StatusPanels::kCupRate, rate.left(2) + ',' + rate.mid(2, 1) + tr("tz/s"));
    badCups_->setText(QString::fromStdString(answer.badCups));
    cupNumber_->setText(QString::fromStdString(answer.shaftCup.substr(0, 3)));
}

void TMain::followProgramNumber() {
    const LenientNumber field = readLenient(state_.machineState.programNumber);
    if (!field.clean || field.value == state_.currentProgram)
        return;
    state_.currentProgram = field.value;
    if (hooks_.showProgram)
        hooks_.showProgram(field.value);
    if (hooks_.collectTotals)
        hooks_.collectTotals();
    logEvent("update program  vis " + std::to_string(field.value) + "\r\n");
}

void TMain::configureMachine() {
    const MachineSettings& settings = machineSettings();
    if (state_.boardCode > 0) {
        controller_->SetTareDelay(kStatusTimeoutUnits, settings.delay_tara, settings.distanza_fc,
                                  settings.point_gest, settings.ritfc);
    }
    if (state_.boardCode > 1)
        controller_->SetMagnetType(kStatusTimeoutUnits, magnetTypeChanged_ ? 1 : 0);
    controller_->SendLetter("C", settings.installString.toStdString());
    state_.reconfigure = false;
    if (controller_->HasVersion())
        controller_->SetRotation(kStatusTimeoutUnits, settings.rotdirection);
    if (state_.zeroAfterReset) {
        controller_->SendLetter("Z", "");
        state_.zeroAfterReset = false;
    }
    if (hooks_.showTotals)
        hooks_.showTotals();
    logEvent("init Kl3 board\r\n");
}
