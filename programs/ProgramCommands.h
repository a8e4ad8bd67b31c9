#pragma once

#include <QString>

class QTextStream;
class TDataModule1;

// The program commands of the command line, run without a window. Each reports what it did on
// out and a refusal on err, and returns whether it did it.

// Imports a program file (ProgramFile.h) all or nothing, replacing the programs of the same codes
// without asking.
bool importProgramsCommand(TDataModule1& data, const QString& path, int weightStep,
                           QTextStream& out, QTextStream& err);

// Makes the program with this code the one the next run loads, as the program in use is kept
// when the run ends (table temporary); the producer kept stays. A code that is not in the
// archive is refused.
bool chooseProgramCommand(TDataModule1& data, const QString& code, QTextStream& out,
                          QTextStream& err);
