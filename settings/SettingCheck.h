#pragma once

#include "SettingsTree.h"

#include <QString>

// Why loading would refuse this value of the section "orv" under this name (text where a number
// is read, or a number its field cannot hold), in the words of loadProblem; empty when loading
// takes it. A name that loading does not read is taken as it is.
QString refusedOrvValue(const QString& name, const SettingValue& value);
