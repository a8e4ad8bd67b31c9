#pragma once

#include <QString>

// The files the programs ship with: the language modules kl2.<EXT>, the operator's manual help/,
// the sample programs programs/ and the encoder pictures. A build tree has them beside the program
// (build/run/); an installation has them in share/orv/ beside the program's bin/
// (/usr/bin/Orv: /usr/share/orv/), in the same layout. Nothing here names a folder of the
// machine that built the program, so an installed program finds its files wherever it is installed.

// The path of a shipped file or folder, given as the build tree lays it out beside the program:
// there when it exists, else in the installation's share/orv/ when it exists there, else beside
// the program again, so that a message about a missing file names where it was looked for first.
QString shippedPath(const QString& relative, const QString& programFolder);

// The same beside the running program (QCoreApplication::applicationDirPath()).
QString shippedPath(const QString& relative);

// The folder of the language modules: the one that holds the Italian module.
QString languageModulesFolder(const QString& programFolder);
QString languageModulesFolder();

// The folders of the operator's manual and of the sample programs.
QString manualFolder();
QString sampleProgramsFolder();
