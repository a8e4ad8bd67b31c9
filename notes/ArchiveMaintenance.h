#pragma once

#include <QString>

class NoteHost;

// The name of the file whose presence in the working folder allows emptying the note archive.
inline constexpr char kArchiveMarker[] = "bolle.dat";

// "Azzeramento Bolle": empties the note archive after the operator's Yes, only while the marker
// file is in the folder; producers and programs stay. The next note is number 1.
void clearArchive(NoteHost& host, const QString& folder);
