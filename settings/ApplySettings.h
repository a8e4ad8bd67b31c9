#pragma once

#include "ISettingsStore.h"
#include "SettingsOutcome.h"

#include <QVector>

struct MachineSettings;

// A window that shows or uses machine settings. Each one registers once and takes what it needs
// from the record every time the settings are applied: the main window its wrong-cup counter and
// magnet flag, the editors xmoltiply, the installation dialog the tare item (tareItemIndex), the
// language menu its tick (languageMenuIndex), the printer its font (printerFont).
class SettingsListener {
public:
    virtual ~SettingsListener() = default;
    virtual void settingsApplied(const MachineSettings& settings) = 0;
};

class SettingsListeners {
public:
    void add(SettingsListener* listener);
    void remove(SettingsListener* listener);
    void notify(const MachineSettings& settings) const;

private:
    QVector<SettingsListener*> listeners_;
};

// The one way settings take effect: loads them, completes installString (with its tail unless the
// board is of the older kind) and hands the record to every listener, also when the load stopped
// early, since the record then holds the values read so far and defaults for the rest. The message
// tells of a failed load or an unreadable printer font size.
SettingsOutcome applySettings(MachineSettings& settings, const ISettingsStore& store,
                              bool oldBoardMode, const SettingsListeners& listeners);
