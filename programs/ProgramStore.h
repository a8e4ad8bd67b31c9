#pragma once

#include "ProgramRecord.h"
#include "TableDefinitions.h"

#include <QString>
#include <QVector>
#include <optional>

class TDataModule1;

// The programs of the archive (table programmi). A program's number, the one the controller
// runs and reports, is its code read as a decimal number; the code of a number is that number in
// two digits ("05"). A position in the program list is only a position.

inline constexpr int kHighestProgramNumber = 99;
inline constexpr int kMostListedPrograms = 999;

QString programCode(int number);
// 0, which is no program, when the code is not a number.
int programNumber(const QString& code);
// The code as it is stored for the code an operator typed: a number from 1 to 99, in two digits
// (" 5" is stored as "05"), so that no two codes name the same program number. nullopt for any
// other text.
std::optional<QString> storedCode(const QString& typed);

// One line of the program list: the code, two blanks and the description.
struct ProgramEntry {
    QString code;
    QString line;
};

// The programs in code order, at most kMostListedPrograms; empty when the archive has no
// program table.
QVector<ProgramEntry> programList(TDataModule1& data);

std::optional<ProgramRecord> findProgram(TDataModule1& data, const QString& code);
// Copies the program with this code into LoadedProgram; false, and the buffer untouched, when
// there is none.
bool loadProgram(TDataModule1& data, const QString& code);
// Stores the program under its code, replacing the one stored there, and makes it the loaded
// program. Empty on success; otherwise why nothing was stored.
QString storeProgram(TDataModule1& data, const ProgramRecord& program);
// Stores every program under its code in one transaction: all of them, or none when one is
// refused. Empty on success; otherwise why nothing was stored.
QString storePrograms(TDataModule1& data, const QVector<ProgramRecord>& programs);
// A code that is not found is no failure.
bool deleteProgram(TDataModule1& data, const QString& code);

// The archive's rule for each field of a program (whether it is required, its width), so that a
// program read from elsewhere is held to the rules the store applies.
const ColumnDef& programDescriptionColumn();
const ColumnDef& programThresholdColumn(int quality, int threshold);
const ColumnDef& programNameColumn(int quality, int calibre);
