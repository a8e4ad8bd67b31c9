#pragma once

#include "ISettingsStore.h"

#include <QString>

// The company key kept as one text file in the style of a registry export, so a technician can
// read and correct it with any editor:
//
//   [HKEY_CURRENT_USER\Quarvel\orv]
//   "numtazze"="100"
//   "ncopie"=dword:00000001
//
// Writes replace the file whole (writeFileAtomically), readable by its owner alone since it
// holds the service password's hash. A file that does not parse is never overwritten, so a
// technician's slip costs nothing already stored.
class FileSettingsStore : public ISettingsStore {
public:
    // Makes the file's folder, on the program's first start. A folder that goes away later is
    // reported by the next write, never made again under it: its medium may be gone.
    explicit FileSettingsStore(QString path);

    // "Quarvel/settings.reg" under $XDG_CONFIG_HOME (~/.config when it is not set).
    static QString defaultPath();

    const QString& path() const { return path_; }

    bool read(SettingsTree& tree, QString& error) const override;
    bool write(const SettingsTree& tree, QString& error) override;

private:
    QString path_;
};

// The store of this process at its default path, created on first use.
ISettingsStore& defaultSettingsStore();
