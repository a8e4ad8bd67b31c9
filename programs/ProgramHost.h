#pragma once

#include <QString>
#include <array>
#include <string>

class ISettingsStore;
class QWidget;
class TDataModule1;

// What the program windows and flows need from the run that hosts them: its archive, its boxes
// and event log, what it knows of the controller, the hand-over of a download to the polling
// loop, and the main screen.
class ProgramHost {
public:
    virtual ~ProgramHost() = default;

    virtual TDataModule1& data() = 0;
    virtual ISettingsStore& settingsStore() = 0;
    virtual void error(const QString& text) = 0;
    // Yes/No; true for Yes.
    virtual bool question(const QString& text) = 0;
    virtual void log(const std::string& message) = 0;

    virtual bool connected() const = 0;
    // The program the controller last reported; 0 when it has none.
    virtual int currentProgram() const = 0;
    // The machine state code the controller last reported.
    virtual int stateDigit() const = 0;

    // The four texts of a download, which the polling loop sends with "F", one per tick, once
    // the transfer is started.
    virtual std::array<std::string, 4>& programStrings() = 0;
    virtual void startProgramTransfer() = 0;
    // Reads the running totals from the controller and shows them.
    virtual void collectTotals() = 0;
    // Starts the wait for the next automatic totals reading over, with the refresh value now in
    // use.
    virtual void restartTotalsRefresh() = 0;

    // The main screen with the pages the program display fills.
    virtual QWidget& screen() = 0;
    // The first status-bar panel.
    virtual void showProgramDescription(const QString& text) = 0;
    // Zeroes the running totals of the calibres and the grand total.
    virtual void clearCalibreTotals() = 0;
    // "gr" or "Kg" on every totals unit label.
    virtual void showTotalsUnit(bool grams) = 0;
};
