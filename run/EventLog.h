#pragma once

#include <QDateTime>
#include <QString>
#include <string>

// The event log kl2.log in the working folder. Every entry is the date (with "/" between its
// parts), a blank, the time, " | " and the message, which carries its own CR LF.

// The entry as it goes to the file: at most 255 bytes, line end included. A longer message is
// cut before its CR LF, which stays, and never inside a character.
std::string logEntry(const QDateTime& when, const std::string& message);

// Appends one entry to the file, creating it when missing. The entry goes out in a single write
// on a descriptor opened for appending, so two programs logging at once never interleave within
// an entry. A log that cannot be written is skipped: logging must never stop the run.
void appendLogEntry(const QString& path, const QDateTime& when, const std::string& message);

// appendLogEntry to kl2.log in the current folder, stamped now.
void logEvent(const std::string& message);
