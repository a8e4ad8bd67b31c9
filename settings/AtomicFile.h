#pragma once

#include "WholeFile.h"

#include <QByteArray>
#include <QString>

// The program's one way to write a whole file (replaceWholeFile, link/WholeFile.h) in Qt's
// types, for every writer from settings/ up: the old file or the whole new one, never a cut one;
// the folder is never created. Empty on success, else the message for the operator, naming the
// file and the system's reason.
QString writeFileAtomically(const QString& path, const QByteArray& contents, FileReaders readers);
