#pragma once

#include "ApplySettings.h"
#include "LanguageModules.h"
#include "PrintSettingsFile.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

// What the language command asks of the main window it serves.
struct LanguageSteps {
    // The logo read again, the window maximised at the top left, the program display refreshed.
    std::function<void()> reloadScreen;
    // The window's caption in the new language, followed by the controller's version.
    std::function<void()> showCaption;
    // The window's "Totali" command.
    std::function<void()> showTotals;
    // The printer font and refresh value in use, for the print settings file.
    std::function<PrintSettings()> printSettings;
    // Where the print settings file goes.
    std::function<QString()> printSettingsPath;
    std::function<void(const QString& message)> error;
    // A line of the event log (the message without its line end).
    std::function<void(const QString& line)> log;
};

// The "&Lingua" menu of a window: its seven entries (found by object name), enabled exactly when
// their module is there, the tick on the language last switched to, and the command that
// switches the language of every open window.
class LanguageCommand : public QObject, public SettingsListener {
    Q_OBJECT
public:
    // The modules are looked for in modulesFolder (beside the program).
    LanguageCommand(QWidget& window, const QString& modulesFolder, LanguageSteps steps);

    LanguageModules& modules() { return modules_; }

    // Enables each entry whose module is in the modules' folder, disables the others.
    void refreshMenu();
    // Switches to the language; fromMenu is the operator's choice (it also shows the totals and
    // writes the print settings file), otherwise the program's own call. A language without a
    // module changes nothing; one whose module is damaged changes nothing either, and says so in
    // an error box and in the event log.
    void choose(const Language& language, bool fromMenu);
    // Start-up: the menu refreshed, then the ticked entry's language as the program's call.
    void startUp();

    // An apply of the settings ticks the language of langinterface: the tick goes back to the
    // language in force.
    void settingsApplied(const MachineSettings& settings) override;

private:
    QAction* entry(const Language& language) const;
    void showTicks();

    QWidget& window_;
    LanguageModules modules_;
    LanguageSteps steps_;
    // The ticked language; none before start-up.
    const Language* ticked_ = nullptr;
};
