#include "InstallationWiring.h"

#include "BackupFileDialogs.h"
#include "EventLog.h"
#include "MachineSettings.h"
#include "MainMenu.h"
#include "MenuEntries.h"
#include "OperatorBoxes.h"
#include "ServicePassword.h"
#include "SettingChanges.h"
#include "SettingsBackup.h"
#include "SettingsRepair.h"
#include "SystemAccount.h"
#include "kl2inst.h"
#include "kl2main.h"
#include "kl2passwd.h"
#include "printboll.h"
#include "printinstall.h"

#include <QAction>
#include <QCoroFuture>
#include <QDir>
#include <QPointer>
#include <QSpinBox>
#include <QtConcurrent>

namespace {

class InstallationCommands : public QObject {
public:
    explicit InstallationCommands(TMain& window)
        : QObject(&window)
        , window_(window)
        , password_(new Tpasswd(&window))
        , dialog_(new TInstallazione(&window))
        , files_(backupFileDialogs()) {
        dialog_->setRefusal([this](const QString& message) { window_.boxes().error(message); });
        dialog_->setPrint([this] { printShown(); });
    }

    QCoro::Task<> install();
    void backup();
    void restore();

private:
    QCoro::Task<bool> unlock();
    // The values the dialog does not show but the settings take from the window: the language
    // ticked in the menu and the four limits of the program parameters.
    void takeFromWindow(MachineSettings& settings) const;
    void apply();
    SettingsTree storedTree() const;
    void logChanges(const char* what, const SettingsTree& before) const;
    void show(const MenuOutcome& outcome) const;
    // "Stampa": the installation report of the values the dialog shows, after the print dialog.
    void printShown();

    TMain& window_;
    Tpasswd* password_;
    TInstallazione* dialog_;
    BackupFileDialogs files_;
    // The record the dialog was filled from, which the values it shows complete.
    MachineSettings shown_;
    // The service password was accepted: it is not asked again until the program ends.
    bool serviceUnlocked_ = false;
    bool checking_ = false;
};

QCoro::Task<bool> InstallationCommands::unlock() {
    if (serviceUnlocked_)
        co_return true;
    // "&Calibratrice" again while a typed password is checked: that check answers.
    if (checking_)
        co_return false;
    if (!window_.boxes().question(
            TMain::tr("Attenzione! le modifiche apportate nel quadro che segue possono alterare "
                      "il funzionamento della macchina. Si vuole proseguire?")))
        co_return false;
    password_->clear();
    if (password_->exec() != QDialog::Accepted)
        co_return false;
    const QString typed = password_->typed();
    password_->clear();
    // The hash takes a tenth of a second and more: the window answers meanwhile.
    // The check's end comes through the event loop: by then the window may be closing, or gone
    // with this object.
    checking_ = true;
    const QPointer<InstallationCommands> alive(this);
    const ServicePasswordCheck check =
        co_await QtConcurrent::run(checkServicePassword, machineSettings().password_inst, typed);
    if (!alive)
        co_return false;
    checking_ = false;
    if (window_.closing())
        co_return false;
    using Verdict = ServicePasswordCheck::Verdict;
    if (check.verdict == Verdict::Damaged)
        window_.boxes().error(check.damage);
    // A wrong password is answered by silence.
    if (check.verdict != Verdict::Matches)
        co_return false;
    serviceUnlocked_ = true;
    if (!check.hashToStore.isEmpty()) {
        const SettingsOutcome hashed =
            storeServicePasswordHash(machineSettings(), window_.settingsStore(), check.hashToStore);
        if (!hashed.ok())
            window_.boxes().error(hashed.error);
    }
    co_return true;
}

QCoro::Task<> InstallationCommands::install() {
    if (!co_await unlock())
        co_return;
    // Over a record loaded incompletely the dialog shows every stored value that can be used, not
    // the defaults standing in for the values after the first bad one.
    MachineSettings shown = machineSettings();
    if (shown.incomplete())
        loadSettingsForRepair(shown, window_.settingsStore());
    shown_ = shown;
    dialog_->fill(shown, window_.magnetThreeStep(), window_.runState().boardCode > 1);
    bool threeStep = window_.magnetThreeStep();
    SettingsTree before;
    for (;;) {
        if (dialog_->exec() != QDialog::Accepted) {
            dialog_->removeThreeStepItems();
            co_return;
        }
        MachineSettings confirmed = shown;
        const QString refused = dialog_->readBack(confirmed, threeStep);
        if (!refused.isEmpty()) {
            window_.boxes().error(refused);
            continue;
        }
        takeFromWindow(confirmed);
        before = storedTree();
        const SettingsOutcome saved =
            saveInstallation(confirmed, window_.settingsStore(), QDir::currentPath());
        if (saved.ok())
            break;
        // The settings were not stored: the dialog comes back with what the technician typed.
        window_.boxes().error(saved.error);
    }
    dialog_->removeThreeStepItems();
    apply();
    // After the apply, which clears it.
    window_.setMagnetThreeStep(threeStep);
    logChanges("installazione", before);
    co_await window_.reopenDevices();
}

void InstallationCommands::takeFromWindow(MachineSettings& settings) const {
    if (const std::optional<QString> code = window_.menu().tickedLanguage())
        settings.langinterface = *code;
    for (std::size_t i = 0; i < settings.limpercq.size(); ++i) {
        const auto* limit =
            window_.findChild<QSpinBox*>(QStringLiteral("UpDownQ%1").arg(int(i) + 2));
        if (limit != nullptr)
            settings.limpercq[i] = limit->value();
    }
}

void InstallationCommands::apply() {
    const SettingsOutcome applied =
        applySettings(machineSettings(), window_.settingsStore(), window_.runState().oldBoardMode,
                      window_.settingsListeners());
    if (!applied.ok())
        window_.boxes().error(applied.error);
}

SettingsTree InstallationCommands::storedTree() const {
    SettingsTree tree;
    QString unreadable;
    window_.settingsStore().read(tree, unreadable);
    return tree;
}

void InstallationCommands::logChanges(const char* what, const SettingsTree& before) const {
    const QString who = systemAccountName();
    for (const QString& change : settingChanges(before, storedTree()))
        logEvent(
            QStringLiteral("%1 (%2) %3\r\n").arg(QLatin1String(what), who, change).toStdString());
}

void InstallationCommands::show(const MenuOutcome& outcome) const {
    if (outcome.box == MenuOutcome::Box::Information)
        window_.boxes().information(outcome.message);
    else if (outcome.box == MenuOutcome::Box::Error)
        window_.boxes().error(outcome.message);
}

void InstallationCommands::printShown() {
    MachineSettings values = shown_;
    bool threeStep = false;
    const QString refused = dialog_->readBack(values, threeStep);
    if (!refused.isEmpty()) {
        window_.boxes().error(refused);
        return;
    }
    const QString problem = Tprint_Install(window_.findChild<TPrint_boll*>()->printer())
                                .printChosen(dialog_->shownValues(), dialog_);
    if (!problem.isEmpty())
        window_.boxes().error(TMain::tr("Installazione non stampata: %1").arg(problem));
}

void InstallationCommands::backup() {
    show(backupSettings(window_.settingsStore(), files_.chooseBackupFile(&window_)));
}

void InstallationCommands::restore() {
    const QString file = files_.chooseRestoreFile(&window_);
    const SettingsTree before = storedTree();
    const MenuOutcome outcome = restoreSettings(window_.settingsStore(), file);
    show(outcome);
    if (!outcome.applyNeeded)
        return;
    apply();
    logChanges("ripristino", before);
}

} // namespace

void wireInstallation(TMain& window) {
    auto* commands = new InstallationCommands(window);
    serveMenuEntry(window, "Calibratrice", commands,
                   [&window, commands] { window.startFlow(commands->install()); });
    serveMenuEntry(window, "SalvaSuPenna", commands, &InstallationCommands::backup);
    serveMenuEntry(window, "RipristinaDaPenna", commands, &InstallationCommands::restore);
}
