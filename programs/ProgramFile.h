#pragma once

#include "ProgramRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The program file that carries programs from machine to machine (docs/program-file.md): UTF-8
// text, one item per line, weights in grams so that it means the same on every weight step.

inline constexpr int kProgramFileVersion = 1;
inline constexpr qint64 kMostProgramFileBytes = 1024 * 1024;
inline constexpr char kProgramFileSuffix[] = "orvprog";

// The file's text for these programs; each stored threshold is written as the grams the editor
// shows for it with this weight step.
QByteArray programFileText(const QVector<ProgramRecord>& programs, int weightStep);

// Writes the file whole (the old file stays when a write, the flush or the rename fails). Each
// program is first read back from a file of its own as an import reads it, and the first that
// would be refused there (a description longer than the archive allows, a threshold beyond 999
// steps or off the step, a control character) stops the export, named with its line; a path that
// names something other than a file (a pipe, a device, a folder) is not replaced. Empty on success;
// otherwise the message for the operator, naming the program or the file and the reason.
QString writeProgramFile(const QString& path, const QVector<ProgramRecord>& programs,
                         int weightStep);

// A file read: every program with its code as the archive stores it and its thresholds in
// controller units for the weight step, or, when any line is refused, no program and the
// problem naming the first such line, its text and why.
struct ProgramFileReading {
    QVector<ProgramRecord> programs;
    QString problem;
};

// Each value is held to the rules the editor and the archive apply when they store a program.
ProgramFileReading readProgramFile(const QByteArray& bytes, int weightStep);
// The same for a file on disk; one over kMostProgramFileBytes, and anything but a regular file (a
// pipe, a device, a folder), is refused unread.
ProgramFileReading readProgramFileAt(const QString& path, int weightStep);
