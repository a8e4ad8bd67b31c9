#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

// The export file of a day: the program's short date with "_" in place of "/", then ".txt"
// (12_12_2026.txt where days come first).
QString exportFileName(const QDate& day);

// Replaces the file at path with the contents. The bytes go to a temporary file in the same
// folder, reach the disk and are renamed over the old file, so a reader of the folder sees the
// old file or the whole new one, never part of it. The folder is never created. Returns the
// reason of a failure, or empty.
QString replaceFile(const QString& path, const QByteArray& contents);
