#pragma once

#include <QString>

// Runs the block of SQL statements `repeats` times through the sqlite3 command-line shell on the
// file and returns the time of one block in milliseconds: the shell's wall time less that of a
// shell that only starts and stops. Negative when the shell is missing or fails.
double shellMilliseconds(const QString& file, const QString& block, int repeats);
