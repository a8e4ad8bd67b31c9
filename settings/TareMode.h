#pragma once

#include <QStringList>

struct MachineSettings;

// How the machine tares its cups, derived from taratazza, tarainc and lev_dtara.
enum class TareMode { PerLine, PerCup, Incremental };

TareMode tareMode(const MachineSettings& settings);

// The items of the installation dialog's tare list: "TARA/LINEA", "TARA/TAZZA",
// "TARA INC.(1gr)" to "TARA INC.(6gr)", in the language in force.
QStringList tareItems();
// The item showing the settings' tare mode: 0 per line, 1 per cup, step n incremental gives n + 1.
int tareItemIndex(const MachineSettings& settings);
// Sets taratazza, tarainc and lev_dtara from a chosen item; an index outside the list changes
// nothing.
void setTareFromItem(MachineSettings& settings, int itemIndex);
