#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file so that a crash or power cut at any moment leaves either the old or the new
// contents: the bytes go to a temporary file beside it, reach the disk, and are renamed over the
// old file, whose folder entry is then flushed too. Missing folders are created. The file is
// readable by its owner only, since it may hold password hashes.
bool writeFileAtomically(const QString& path, const QByteArray& contents, QString& error);
