#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The export file of a day: the program's short date with "_" in place of "/", then ".txt"
// (12_12_2026.txt where days come first).
QString exportFileName(const QDate& day);

// Replaces the file at path with the contents through the program's writer of whole files
// (writeFileAtomically), with the permissions the file had (a new one: the umask's), so that the
// host reading the folder sees the old file or the whole new one, never part of it; the folder
// is never created. Empty on success, else the reason for the operator, naming the file.
QString replaceFile(const QString& path, const QByteArray& contents);
