#include "kl2main.h"

#include "EventLog.h"
#include "MachineSettings.h"
#include "MainMenu.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "ScreenFields.h"
#include "SerialPortList.h"
#include "StatusPanels.h"
#include "TranslatedTexts.h"
#include "cbarcodeint.h"
#include "clDravo.h"
#include "clPellix.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoroFuture>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QtConcurrent>

namespace {

constexpr int kHighestPort = 98;
constexpr int kControllerBaud = 19200;
constexpr int kOldControllerBaud = 9600;

// Port numbers 1-98 name a line; 0 is "non abilitata" and 99 or more is no line at all.
bool portConfigured(int port) {
    return port >= 1 && port <= kHighestPort;
}

void callHook(const std::function<void()>& hook) {
    if (hook)
        hook();
}

} // namespace

QCoro::Task<> TMain::startUp() {
    const QString ports = listSerialPorts();
    if (!ports.isEmpty() && hooks_.portsListed)
        hooks_.portsListed(ports);
    state_.autoRefreshCountdown = 0;
    menu_->tareTable()->setEnabled(!state_.oldBoardMode);
    state_.baseCaption = windowTitle().toStdString();
    state_.versionText = "-----";
    logEvent("start KL2\r\n");

    const SettingsOutcome applied =
        applySettings(machineSettings(), settingsStore_, state_.oldBoardMode, settingsListeners_);
    if (!applied.ok())
        boxes_.error(applied.error);
    // The language of langinterface before any other box or text of the start-up.
    callHook(hooks_.applyLanguage);

    state_.currentProgram = RunState::kUnknownProgram;
    state_.tickCount = RunState::kTicksPerQuery;
    loadLogo();
    clearClassFields();
    showTotalsUnit(machineSettings().totaligrammi == 1);
    callHook(hooks_.clearLotData);
    // Before anything that reads the archive: the lists below and the previous run.
    co_await openDatabase();
    co_await openLinks();
    if (closing_)
        co_return; // the window closed while the links opened
    // From here on the machine is followed, also while start-up still waits on a box below.
    timer1_->start();
    callHook(hooks_.loadLists);
    restorePreviousRun();
    callHook(hooks_.prepareServiceWindows);

    startBarcodeReader();
    if (auto* lotNumber = findChild<QLineEdit*>(QStringLiteral("numBolla")))
        lotNumber->setFocus();
}

QCoro::Task<> TMain::openLinks(LinkOpening opening) {
    const MachineSettings& settings = machineSettings();
    const int controllerBaud = state_.oldBoardMode ? kOldControllerBaud : kControllerBaud;
    if (portConfigured(settings.porta_com)) {
        controller_ = std::make_unique<ControllerLane>(
            "orv-controller", ports_(settings.porta_com, controllerBaud), boxes_,
            [](std::unique_ptr<IPort> port, Messenger& messenger) {
                return std::make_unique<cDravo>(std::move(port), messenger);
            });
    }
    if (portConfigured(settings.porta_scarti)) {
        rejectStation_ = std::make_unique<StationLane>(
            "orv-station", ports_(settings.porta_scarti, cPellix::kBaud), boxes_,
            [margin = stationAnswerMargin_](std::unique_ptr<IPort> port, Messenger& messenger) {
                return std::make_unique<cPellix>(std::move(port), messenger, cPellix::kBaud,
                                                 margin);
            });
    }
    state_.cycleOffReported = false;
    state_.rejectQuietUntil = {};
    state_.rejectDecimalsRead = false;

    const int traceLog = settings.rx_osc ? 1 : 0;
    if (controller_) {
        const bool opened = co_await controller_->exchange([traceLog](cDravo& c) {
            c.alarmOn = false;
            c.traceLog = traceLog;
            return c.Open();
        });
        if (!opened && opening == LinkOpening::ReportFailures) {
            discard(controller_);
            boxes_.error(tr("Com non disponibile nel computer, il programma terminera!"));
        }
    }
    showControllerOff();
    if (rejectStation_) {
        const bool opened = co_await rejectStation_->exchange([](cPellix& s) { return s.Open(); });
        if (!opened && opening == LinkOpening::ReportFailures) {
            discard(rejectStation_);
            boxes_.error(tr("Com Scarti non disponibile nel computer, il programma terminera!"));
        }
    }
    panels_->setTranslatedText(StatusPanels::kRejectState, "TMain", QT_TR_NOOP("0-SCARTI off "));
    co_await dischargeTimesFlow();
}

QCoro::Task<> TMain::reopenDevices() {
    panels_->setText(StatusPanels::kProgram, QString());
    panels_->setText(StatusPanels::kCupRate, QString());
    shutDownLinks();
    startBarcodeReader();
    co_await openLinks(LinkOpening::ReportFailures);
    state_.zeroAfterReset = true;
    state_.reconfigure = true;
    state_.connected = false;
    state_.currentProgram = RunState::kUnknownProgram;
}

void TMain::startBarcodeReader() {
    if (barcodeReader_)
        barcodeReader_->Terminate();
    barcodeReader_ = std::make_unique<tPolling>(machineSettings().porta_aux);
    barcodeReader_->Start();
}

void TMain::loadLogo() {
    for (const char* name : {"customer.jpg", "customer.bmp"}) {
        if (QFileInfo::exists(QLatin1String(name))) {
            const QPixmap picture{QString::fromLatin1(name)};
            logo_->setPixmap(picture.scaledToHeight(logo_->height(), Qt::SmoothTransformation));
            logo_->show();
            return;
        }
    }
}

void TMain::clearClassFields() {
    for (const char* stem : {"NomeCal", "PesoCal", "TotC", "TotP"}) {
        for (int q = 1; q <= 4; ++q) {
            for (int c = 1; c <= 15; ++c) {
                const QString name =
                    QStringLiteral("%1%2Q%3").arg(QLatin1String(stem)).arg(c).arg(q);
                if (auto* field = findChild<QLabel*>(name))
                    field->clear();
            }
        }
    }
    for (int q = 1; q <= 5; ++q) {
        for (const char* stem : {"LavoratoQ", "LavoratoPQ"}) {
            if (auto* field = findChild<QLabel*>(QLatin1String(stem) + QString::number(q)))
                field->clear();
        }
    }
    if (auto* total = findChild<QLabel*>(QStringLiteral("TotaleG")))
        total->clear();
}

void TMain::showTotalsUnit(bool grams) {
    const char* unit = grams ? QT_TR_NOOP("gr") : QT_TR_NOOP("Kg");
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->property(kTotalsUnitProperty).toBool())
            continue;
        // An open note editor's units follow its own view afterwards (a lot's are kilograms).
        if (label->window() == this)
            setTranslatedText(label, "TMain", unit);
        else
            label->setText(tr(unit));
    }
}

QCoro::Task<> TMain::openDatabase() {
    if (data_.isOpen())
        co_return;
    // Every page of the archive is read for damage, off this thread: a large archive on a cold
    // disk takes its time, and the window answers meanwhile.
    const QString damage = co_await QtConcurrent::run(userArchiveDamage);
    const bool opened = damage.isEmpty() &&
                        data_.openUserDatabase(TDataModule1::Access::ReadWrite, PageCheck::Done);
    if (opened)
        co_return;
    const QString problem = damage.isEmpty() ? data_.lastError() : damage;
    logEvent("archivio non aperto: " + problem.simplified().toStdString() + "\r\n");
    boxes_.error(problem);
}

void TMain::restorePreviousRun() {
    const CurrentStateRead previous = data_.loadCurrentState();
    if (previous.lookup == StateLookup::Found)
        state_.programToReload = previous.state.program;
    else
        boxes_.information(tr("Bolla temporanea non presente!"));
}

void TMain::quit() {
    flows_.start(quitFlow());
}

QCoro::Task<> TMain::quitFlow() {
    if (hooks_.dailyExport && boxes_.question(tr("Vuoi esportare i dati verso AS400 ?")))
        hooks_.dailyExport();
    if (state_.connected && hooks_.collectTotals) {
        const OutsideExchange hold(state_);
        co_await hooks_.collectTotals();
    }
    // Only a program the controller reported is kept for the next start: before its first answer
    // the program of the run before is still the one to reload.
    const int program = state_.currentProgram == RunState::kUnknownProgram ? state_.programToReload
                                                                           : state_.currentProgram;
    if (program > 0) {
        const CurrentState keep{program, hooks_.pendingProducer ? hooks_.pendingProducer() : 0};
        if (!data_.saveCurrentState(keep))
            boxes_.error(data_.lastError());
        state_.programToReload = program;
    }
    // A window already going (its links shut down while the totals were read) is not closed
    // again from inside its own shut-down.
    if (!closing_)
        close();
}

void TMain::closeEvent(QCloseEvent* event) {
    timer1_->stop();
    timer2_->stop();
    if (barcodeReader_)
        barcodeReader_->Terminate();
    panels_->setText(StatusPanels::kMachineState, tr("0 - Centralina off "));
    logEvent("Stop Kl2\r\n");
    endWaits();
    event->accept();
}

void TMain::endWaits() {
    closing_ = true;
    pauses_.shutDown();
    callHook(hooks_.windowClosing);
    shutDownLinks();
}

void TMain::shutDownLinks() {
    // Each shut-down ends the flows still waiting on its device; they finish on their failure
    // paths and find every lane closed, not gone.
    if (rejectStation_)
        rejectStation_->shutDown();
    if (controller_)
        controller_->shutDown();
    rejectStation_.reset();
    controller_.reset();
}
