/*
 * Puts the program commands into the running main window. RunProgramHost lets ProgramActions and
 * ProgramTransfer reach the window's data, settings store, run state, program strings and status
 * panels. wirePrograms creates those objects with the window as parent and registers the editor
 * and parameters as settings listeners. It then serves their menu entries, the F2 and F6 keys, and
 * three run hooks.
 */
#include "ProgramsWiring.h"

#include "EventLog.h"
#include "FunctionKeys.h"
#include "MachineSettings.h"
#include "MenuEntries.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "ProgramActions.h"
#include "ProgramHost.h"
#include "ProgramTransfer.h"
#include "StatusPanels.h"
#include "kl2main.h"
#include "kl2np.h"
#include "kl2pprog.h"

#include <QAction>
#include <algorithm>

namespace {

// Entries 1 to 64 of the running totals: the calibres of Q1-Q4 and the grand total.
constexpr int kLastCalibreTotal = 64;

// The totals read again on behalf of a program window, held apart from the tick's status query.
QCoro::Task<> readTotals(TMain& window) {
    // The hold lasts until the coroutine ends, across the co_await. Until then serviceMode stays
    // 99, which is neither 0 nor 1-6, so ticks neither query status nor feed a service window.
    const OutsideExchange hold(window.runState());
    co_await runHook(window.hooks().collectTotals);
}

class RunProgramHost final : public QObject, public ProgramHost {
public:
    explicit RunProgramHost(TMain& window)
        : QObject(&window)
        , window_(window) {}

    TDataModule1& data() override { return window_.data(); }
    ISettingsStore& settingsStore() override { return window_.settingsStore(); }
    void error(const QString& text) override { window_.boxes().error(text); }
    bool question(const QString& text) override { return window_.boxes().question(text); }
    void log(const std::string& message) override { logEvent(message); }

    // These read the run state live on each call, never a copy taken at wiring time.
    bool connected() const override { return window_.runState().connected; }
    int currentProgram() const override { return window_.runState().currentProgram; }
    int stateDigit() const override { return window_.runState().stateDigit; }

    std::array<std::string, 4>& programStrings() override { return window_.programStrings(); }
    // Only sets the transfer flags. Each later tick sends one of the four program strings and adds
    // 25 to the shown percentage.
    void startProgramTransfer() override { window_.startProgramTransfer(); }
    // Starts readTotals as a flow of the window and returns without waiting for it.
    void collectTotals() override { window_.startFlow(readTotals(window_)); }

    void restartTotalsRefresh() override { window_.runState().autoRefreshCountdown = 0; }

    QWidget& screen() override { return *window_.centralWidget(); }
    void showProgramDescription(const QString& text) override {
        window_.panels().setText(StatusPanels::kProgram, text);
    }
    // Zeroes entries 1 to 64 inclusive, since the end iterator is begin() + 65. Entry 0 and any
    // entry after 64 keep their values.
    void clearCalibreTotals() override {
        auto& totals = window_.runState().gradeTotals;
        std::fill(totals.begin() + 1, totals.begin() + kLastCalibreTotal + 1, 0);
    }
    void showTotalsUnit(bool grams) override { window_.showTotalsUnit(grams); }

private:
    TMain& window_;
};

} // namespace

void wirePrograms(TMain& window) {
    auto* host = new RunProgramHost(window);
    auto* actions = new ProgramActions(*host, machineSettings(), &window);
    // Both are told of settings changes through the window's listener list.
    window.settingsListeners().add(&actions->editor());
    window.settingsListeners().add(&actions->parameters());

    serveMenuEntry(window, "NuovoProgramma", actions, &ProgramActions::newProgram);
    serveMenuEntry(window, "ModificaProgramma", actions, &ProgramActions::editProgram);
    serveMenuEntry(window, "CancellaProgramma", actions, &ProgramActions::deleteProgram);
    serveMenuEntry(window, "Programma", actions, &ProgramActions::selectProgram);
    serveMenuEntry(window, "ParametriProgramma", actions, &ProgramActions::editParameters);
    // The transfer works through the same host and ProgramActions as the menu entries above.
    auto* transfer = new ProgramTransfer(*host, *actions, machineSettings(), &window);
    serveMenuEntry(window, "ProgrammiEsporta", transfer, &ProgramTransfer::exportPrograms);
    serveMenuEntry(window, "ProgrammiImporta", transfer, &ProgramTransfer::importPrograms);
    // "&Modifica P/U  (F6)" stays disabled in the menu: the key alone reaches it.
    addFunctionKey(window, Qt::Key_F2, true, [actions] { actions->selectProgram(); });
    // F6 is the only way to reach editing the program in use, since its menu entry is never
    // served.
    addFunctionKey(window, Qt::Key_F6, true, [actions] { actions->editProgramInUse(); });

    RunHooks& hooks = window.hooks();
    // The program number the hook passes is ignored; the display is refreshed from the actions'
    // own state.
    hooks.showProgram = [actions](int) { actions->refreshDisplay(); };
    hooks.reloadProgram = [actions](int program) { return actions->reload(program); };
    hooks.refreshValue = [actions] { return actions->parameters().refreshValue(); };
}
