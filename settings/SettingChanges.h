#pragma once

#include "SettingsTree.h"

#include <QStringList>

// What a save or a restore changed in the section "orv", one text per value: its name, the old
// and the new value ("kpeso1: \"1000\" -> \"1012\""), "(assente)" for a value that was not there.
// A secret (SecretSettings.h) is never shown: its line says only that it changed. Values in the
// order of the section after the change, then those it lost.
QStringList settingChanges(const SettingsTree& before, const SettingsTree& after);
