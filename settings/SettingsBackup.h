#pragma once

#include "ISettingsStore.h"

#include <QString>

// The copy of the section "orv" on a removable stick, in the file "orvinst": one line per value,
// "String(name)=text" or "Integer(name)=number", each ended by CR LF.

inline constexpr char kBackupFileName[] = "orvinst";

struct MenuOutcome {
    enum class Box { None, Information, Error };
    Box box = Box::None;
    QString message;
    // The store changed, so the settings must be applied again.
    bool applyNeeded = false;
};

// chosenFile is the name picked in the save dialog, empty when the dialog was cancelled; the
// backup always goes to "orvinst" in its folder, and a folder that does not exist is reported. A
// text holding a line break (or a name holding
// ")=") could not be restored as itself: the backup is refused, naming it, and no file is written.
// The file is replaced whole, readable by its owner alone (writeFileAtomically): a stick that is
// full, read-only or pulled out keeps the backup it had, and the error box says why. The service
// password and the web token (SecretSettings.h) are left out: a restore would not take them anyway.
MenuOutcome backupSettings(const ISettingsStore& store, const QString& chosenFile);

// chosenFile is the file picked in the open dialog, empty when it was cancelled; a folder that
// does not exist is reported. A file that is not UTF-8 is read as Windows-1252, as the old PC
// wrote it. A file larger than a megabyte is no backup and is refused unread. The whole file is
// checked first: an "Integer(" line that is not a whole number, or a
// value that loading would refuse (refusedOrvValue), stores nothing and the error names the first
// such line, its number and text. Otherwise the values the file names are written in one save of
// the store. The service password and the web token are never restored: the machine keeps its own.
MenuOutcome restoreSettings(ISettingsStore& store, const QString& chosenFile);
