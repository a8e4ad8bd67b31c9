#pragma once

#include <QString>

// Runs the SQL script through the sqlite3 command-line shell on the file with its timer on and
// returns the sum of the statements' real times in milliseconds, or a negative number when the
// shell is missing or fails.
double shellMilliseconds(const QString& file, const QString& script);
