#pragma once

#include "ApplySettings.h"
#include "DetachedFlows.h"
#include "DeviceLane.h"
#include "FlowPauses.h"
#include "PortFactory.h"
#include "RunHooks.h"
#include "RunState.h"
#include "databaseacc.h"

#include <QCoroTask>
#include <QMainWindow>
#include <array>
#include <chrono>
#include <memory>
#include <string>

class cDravo;
class cPellix;
class tPolling;

using ControllerLane = DeviceLane<cDravo>;
using StationLane = DeviceLane<cPellix>;
class ISettingsStore;
class MainMenu;
class OperatorBoxes;
class QLabel;
class QPlainTextEdit;
class QTimer;
class StatusPanels;
class TErr_map;

// The main window: the operator's screen of the running machine and the owner of the run. Its
// first show starts the run (settings, device links, the previous program); Timer1 polls the
// machine every 100 ms from the moment the links are open until the window closes. Every
// exchange with a device runs on that device's lane; the flows that wait for them are coroutines
// on this window's thread, and the lanes shut down (ending those flows) before the window goes.
class TMain : public QMainWindow, public SettingsListener {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;
    static constexpr int kStatusTimeoutUnits = 500;

    TMain(OperatorBoxes& boxes, ISettingsStore& settingsStore, bool oldBoardMode,
          PortFactory ports = serialPorts(), QWidget* parent = nullptr);
    ~TMain() override;

    RunState& runState() { return state_; }
    RunHooks& hooks() { return hooks_; }
    OperatorBoxes& boxes() { return boxes_; }
    ISettingsStore& settingsStore() { return settingsStore_; }
    SettingsListeners& settingsListeners() { return settingsListeners_; }
    StatusPanels& panels() { return *panels_; }
    MainMenu& menu() { return *menu_; }
    TDataModule1& data() { return data_; }
    QTimer& timer1() { return *timer1_; }
    QTimer& timer2() { return *timer2_; }
    ControllerLane* controller() { return controller_.get(); }
    StationLane* rejectStation() { return rejectStation_.get(); }
    // The flows under way (a tick, start-up, a menu command waiting on a device).
    const DetachedFlows& flows() const { return flows_; }
    // Runs a flow of a window that serves this one among the window's own flows.
    void startFlow(QCoro::Task<> flow) { flows_.start(std::move(flow)); }
    // Timed waits of those flows; they end at once when the window closes.
    FlowPauses& pauses() { return pauses_; }
    // The window is closing: a flow that resumes now starts no further work.
    bool closing() const { return closing_; }
    // The four program parts of the download, prepared by the program encoding.
    std::array<std::string, 4>& programStrings() { return programStrings_; }

    // One tick of the polling loop (Timer1). A tick that waits on a device is still running: the
    // ticks that come meanwhile return at once.
    void onTick();
    void startProgramTransfer();
    // "&Fine" > "&Fine": keeps the program in use for the next start, then closes.
    void quit();
    void showErrorMap();
    void refreshDischargeTimes();
    // New installation settings in force: the three devices are closed and opened again on the
    // ports and speeds they name (a link that will not open is reported and left out), and the
    // controller is configured and zeroed at its next status answer.
    QCoro::Task<> reopenDevices();
    // How long the reject station may take to start an answer (a slow line, or a test that holds
    // the station's answer); takes effect when the links are next opened.
    void setStationAnswerMargin(std::chrono::milliseconds margin) { stationAnswerMargin_ = margin; }
    // "gr" or "Kg" on every totals unit label of the window and the windows it owns.
    void showTotalsUnit(bool grams);

    // After a change of language: the logo read again, the window maximised at the top left and
    // the program display refreshed; the caption in the new language with the controller's
    // version.
    void reloadScreen();
    void showCaption();

    void settingsApplied(const MachineSettings& settings) override;
    bool magnetThreeStep() const { return magnetThreeStep_; }
    // The installation dialog's choice; it sets it after the apply that follows its save.
    void setMagnetThreeStep(bool threeStep) { magnetThreeStep_ = threeStep; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildScreen();
    // Every text of the window and its menus in the language in force.
    void retranslate();
    QCoro::Task<> startUp();
    // At start-up a link that will not open stays (the loop keeps trying it); after a new
    // installation it is reported and left out.
    enum class LinkOpening { KeepFailures, ReportFailures };
    QCoro::Task<> openLinks(LinkOpening opening = LinkOpening::KeepFailures);
    void startBarcodeReader();
    // Shuts a lane down (its waiting flows end) and lets it go.
    template <typename Lane> void discard(std::unique_ptr<Lane>& lane) {
        lane->shutDown();
        lane.reset();
    }
    QCoro::Task<> openDatabase();
    void loadLogo();
    void clearClassFields();
    void restorePreviousRun();
    QCoro::Task<> quitFlow();
    // Closing: every flow that waits (a pause, a module's wait, a device) is resumed now, while
    // everything it uses is still here, and finds the window closing.
    void endWaits();
    void shutDownLinks();

    QCoro::Task<> tick();
    QCoro::Task<> followController();
    QCoro::Task<> queryStatus();
    void showControllerOff();
    QCoro::Task<> identifyBoard();
    QCoro::Task<> applyBoardCode();
    void showMachineState(const std::string& code);
    QCoro::Task<> followWorkingMachine();
    void showCupReadings();
    QCoro::Task<> followProgramNumber();
    QCoro::Task<> configureMachine();
    // False, shown and logged, while the settings were loaded incompletely.
    bool settingsMaySetUpTheMachine();
    QCoro::Task<> sendProgramPart();
    QCoro::Task<> requestEndOfLot();
    void takeBarcode();
    QCoro::Task<> followRejectStation();
    QCoro::Task<bool> readStationParameters();
    QCoro::Task<> dischargeTimesFlow();
    QCoro::Task<> errorMapFlow();
    void setCupFieldsVisible(bool cupNumber, bool badCups);
    void setBadCupsVisible(bool visible);
    void onTimer2();

    OperatorBoxes& boxes_;
    ISettingsStore& settingsStore_;
    PortFactory ports_;
    RunState state_;
    RunHooks hooks_;
    SettingsListeners settingsListeners_;
    TDataModule1 data_;
    std::array<std::string, 4> programStrings_;
    bool startedUp_ = false;
    bool tickRunning_ = false;
    // The window is closing: its links are shut down and no flow starts any more work.
    bool closing_ = false;
    // Why the configuration is held back, as last logged; empty while it goes out.
    QString heldConfigurationReason_;
    // The magnets are driven in three steps (boards above code 1): set by the installation
    // dialog, cleared by every apply of the settings.
    bool magnetThreeStep_ = false;

    std::chrono::milliseconds stationAnswerMargin_;
    // Declared before the lanes, so that it is still there when a lane that shuts down resumes
    // the flows waiting on it.
    DetachedFlows flows_;
    FlowPauses pauses_;
    std::unique_ptr<ControllerLane> controller_;
    std::unique_ptr<StationLane> rejectStation_;
    std::unique_ptr<tPolling> barcodeReader_;

    MainMenu* menu_ = nullptr;
    StatusPanels* panels_ = nullptr;
    TErr_map* errorMap_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* alarm_ = nullptr;
    QLabel* feedBlocked_ = nullptr;
    QPlainTextEdit* barcodes_ = nullptr;
    QLabel* cupNumber_ = nullptr;
    QLabel* badCups_ = nullptr;
    QLabel* badCupsCaption_ = nullptr;
};
