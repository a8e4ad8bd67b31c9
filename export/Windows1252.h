#pragma once

#include <QByteArray>
#include <QString>

// The text in Windows-1252, the code page of the PC the export files were made for: Latin-1
// everywhere but 0x80-0x9F, which hold "€", the typographic quotes and dashes, "…", "Š", "Œ",
// "Ž", "Ÿ" and their small letters instead of control characters. A character the code page
// lacks, those control characters included, becomes "?".
QByteArray toWindows1252(const QString& text);
