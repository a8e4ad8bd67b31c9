#pragma once

#include "ProgramRecord.h"

#include <QString>
#include <QVector>
#include <optional>

class QTextStream;
class TDataModule1;

// The program commands of the command line, run without a window. Each reports what it did on
// out and a refusal on err, and returns whether it did it.

// The programs of a program file (ProgramFile.h), read and checked whole before the archive is
// opened, so that a refused file leaves the archive, and a machine that has none, as they were.
// Nothing when the file is refused, also when it holds no program.
std::optional<QVector<ProgramRecord>> programsToImport(const QString& path, int weightStep,
                                                       QTextStream& err);

// Stores the programs read from the file at path all or nothing, replacing the programs of the
// same codes without asking.
bool importProgramsCommand(TDataModule1& data, const QString& path,
                           const QVector<ProgramRecord>& programs, QTextStream& out,
                           QTextStream& err);

// Checks on a program to choose, made before anything is stored so that an import given with a
// choice that is refused stores nothing. The code must be written as the file writes it: two digits
// from 01 to 99.
bool choiceIsACode(const QString& code, QTextStream& err);
// The program must be among those about to be imported or in the archive; archive is null where
// there is none yet.
bool choiceIsThere(TDataModule1* archive, const QString& code,
                   const QVector<ProgramRecord>& imported, QTextStream& err);

// Makes the program with this code the one the next run loads, as the program in use is kept
// when the run ends (table temporary); the producer kept stays. A code that is not in the
// archive is refused.
bool chooseProgramCommand(TDataModule1& data, const QString& code, QTextStream& out,
                          QTextStream& err);
