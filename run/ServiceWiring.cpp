#include "ServiceWiring.h"

#include "EventLog.h"
#include "MachineSettings.h"
#include "OperatorBoxes.h"
#include "OutsideExchange.h"
#include "ServiceRun.h"
#include "ServiceWindows.h"
#include "kl2main.h"

#include <QAction>
#include <QDir>

namespace {

// The run as the service windows see it: the main window's state, lanes, flows and boxes.
class MainWindowService : public ServiceRun {
public:
    explicit MainWindowService(TMain& window)
        : window_(window)
        , state_(window.runState()) {}

    ControllerLane* controller() override { return window_.controller(); }
    bool connected() const override { return state_.connected; }
    int boardCode() const override { return state_.boardCode; }

    void setServiceMode(int mode) override {
        // A flow that holds the line gives back, when it ends, the mode it found: that is the
        // one to change meanwhile.
        if (state_.outsideExchanges > 0)
            state_.modeBeforeOutside = mode;
        else
            state_.serviceMode = mode;
    }

    std::unique_ptr<LineHold> holdLine() override { return std::make_unique<Hold>(state_); }
    void startFlow(QCoro::Task<> flow) override { window_.startFlow(std::move(flow)); }

    void log(const std::string& message) override { logEvent(message); }
    void beep() override { window_.boxes().beep(); }
    void information(const QString& text) override { window_.boxes().information(text); }
    void error(const QString& text) override { window_.boxes().error(text); }
    bool question(const QString& text) override { return window_.boxes().question(text); }

    SettingsOutcome saveSettings() override {
        return ::saveSettings(machineSettings(), window_.settingsStore(), QDir::currentPath());
    }
    void sendCalibrationFactors(const std::string& factors) override {
        state_.calibrationData = factors;
        state_.calibrationPending = true;
    }
    void reconfigure(bool zeroAfterwards) override {
        state_.reconfigure = true;
        if (zeroAfterwards)
            state_.zeroAfterReset = true;
    }
    void forgetController() override {
        state_.connected = false;
        state_.currentProgram = RunState::kUnknownProgram;
    }

private:
    struct Hold : LineHold {
        explicit Hold(RunState& state)
            : hold(state) {}
        OutsideExchange hold;
    };

    TMain& window_;
    RunState& state_;
};

} // namespace

void wireService(TMain& window) {
    auto* windows = new ServiceWindows(std::make_unique<MainWindowService>(window), &window);
    // A service window takes the controller's line for itself: it waits while an end of lot
    // reads, stores and zeroes. The reset zeroes the counters, so it also waits while a lot waits
    // for F9 to keep its note.
    const auto serve = [&](const char* entry, void (ServiceWindows::*command)(), bool enable) {
        QAction* action = window.findChild<QAction*>(QLatin1String(entry));
        if (enable)
            action->setEnabled(true);
        const bool zeroes = command == &ServiceWindows::reset;
        QObject::connect(action, &QAction::triggered, windows,
                         [&window, windows, entry, command, zeroes] {
                             const auto& refusal = window.hooks().lotEndRefusal;
                             if (!refusal || !refusal(entry, zeroes))
                                 (windows->*command)();
                         });
    };
    serve("Calibrazione", &ServiceWindows::calibration, true);
    serve("ControlloCelle", &ServiceWindows::cells, true);
    serve("Memorizzato", &ServiceWindows::storedNet, true);
    serve("Encoder", &ServiceWindows::encoder, true);
    serve("ControlloTazze", &ServiceWindows::emptyCups, true);
    serve("Oscilloscopio", &ServiceWindows::oscilloscope, true);
    serve("ResetCentralina", &ServiceWindows::reset, true);
    // Enabled by the run, only for the boards that keep a tare per cup.
    serve("TabellaTara", &ServiceWindows::tareTable, false);
    window.hooks().feedServiceWindow = [windows](int mode) { return windows->feed(mode); };
    window.hooks().prepareServiceWindows = [windows] { windows->prepare(); };
}
