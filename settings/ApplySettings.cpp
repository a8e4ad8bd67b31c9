/*
 * Keeps a list of distinct listeners and applies settings by loading them, checking the printer
 * font and then notifying every listener, whatever the load's outcome.
 */
#include "ApplySettings.h"

#include "InstallString.h"
#include "MachineSettings.h"
#include "PrinterFont.h"

void SettingsListeners::add(SettingsListener* listener) {
    // Adding a listener twice is ignored, so each one is notified once per apply.
    if (!listeners_.contains(listener)) {
        listeners_.push_back(listener);
    }
}

void SettingsListeners::remove(SettingsListener* listener) {
    listeners_.removeAll(listener);
}

void SettingsListeners::notify(const MachineSettings& settings) const {
    for (SettingsListener* listener : listeners_) {
        listener->settingsApplied(settings);
    }
}

SettingsOutcome applySettings(MachineSettings& settings, const ISettingsStore& store,
                              bool oldBoardMode, const SettingsListeners& listeners) {
    settings.withInstallTail = !oldBoardMode;
    SettingsOutcome outcome = loadSettings(settings, store);
    QString fontError;
    printerFont(settings, &fontError);
    // A load error takes precedence: the font's message replaces the outcome's only when the load
    // succeeded.
    if (outcome.ok()) {
        outcome.error = fontError;
    }
    listeners.notify(settings);
    return outcome;
}
