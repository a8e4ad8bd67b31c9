#pragma once

#include "ApplySettings.h"
#include "RunHooks.h"
#include "RunState.h"
#include "databaseacc.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>

class cDravo;
class cPellix;
class tPolling;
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
// machine every 100 ms from the moment the links are open until the window closes.
class TMain : public QMainWindow, public SettingsListener {
    Q_OBJECT
public:
    static constexpr int kTickMs = 100;
    static constexpr int kStatusTimeoutUnits = 500;

    TMain(OperatorBoxes& boxes, ISettingsStore& settingsStore, bool oldBoardMode,
          QWidget* parent = nullptr);
    ~TMain() override;

    RunState& runState() { return state_; }
    RunHooks& hooks() { return hooks_; }
    SettingsListeners& settingsListeners() { return settingsListeners_; }
    StatusPanels& panels() { return *panels_; }
    MainMenu& menu() { return *menu_; }
    TDataModule1& data() { return data_; }
    QTimer& timer1() { return *timer1_; }
    QTimer& timer2() { return *timer2_; }
    cDravo* controller() { return controller_.get(); }
    cPellix* rejectStation() { return rejectStation_.get(); }
    // The four program parts of the download, prepared by the program encoding.
    std::array<std::string, 4>& programStrings() { return programStrings_; }

    // One tick of the polling loop (Timer1).
    void onTick();
    void startProgramTransfer();
    // "&Fine" > "&Fine": keeps the program in use for the next start, then closes.
    void quit();
    void showErrorMap();
    void refreshDischargeTimes();

    void settingsApplied(const MachineSettings& settings) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildScreen();
    void startUp();
    void openLinks();
    void loadLogo();
    void clearClassFields();
    void showTotalsUnit(bool grams);
    void restorePreviousRun();

    void queryStatus();
    void showControllerOff();
    void identifyBoard();
    void applyBoardCode();
    void showMachineState(const std::string& code);
    void followWorkingMachine();
    void showCupReadings();
    void followProgramNumber();
    void configureMachine();
    void sendProgramPart();
    void requestEndOfLot();
    void takeBarcode();
    void followRejectStation();
    bool readStationParameters();
    void setCupFieldsVisible(bool cupNumber, bool badCups);
    void setBadCupsVisible(bool visible);
    void onTimer2();

    OperatorBoxes& boxes_;
    ISettingsStore& settingsStore_;
    RunState state_;
    RunHooks hooks_;
    SettingsListeners settingsListeners_;
    TDataModule1 data_;
    std::array<std::string, 4> programStrings_;
    bool startedUp_ = false;
    bool tickRunning_ = false;
    // Set by the installation dialog when the magnet type changed; cleared by every apply.
    bool magnetTypeChanged_ = false;

    std::unique_ptr<cDravo> controller_;
    std::unique_ptr<cPellix> rejectStation_;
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
