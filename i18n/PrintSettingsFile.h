#pragma once

#include <QString>

// The print settings written when the operator chooses a language: the printer font and the
// totals refresh value, for tools outside the program. Nothing in the program reads them back.
struct PrintSettings {
    QString fontName;
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    int autorefresh = 0;
};

// The style list of "font_set": "fsBold" or nothing, then ",fsItalic", ",fsUnderline" and
// ",fsStrikeout" for each style the font has, then a final ".".
QString fontSetText(const PrintSettings& settings);

// The file to write: "kl2l.ini" in the working folder when one of that name (any case) is
// there, otherwise "kl2.ini" in the folder for settings files.
QString printSettingsPath(const QString& workingFolder, const QString& settingsFolder);

// Sets "font_name", "font_size", "font_set" in section "print" and "autorefresh" in section
// "custom", keeping every other line of the file byte for byte, whatever its code page; the file is
// replaced whole or not at all (replaceWholeFile), and its folder is never created (the settings
// store makes the settings folder at start-up). Returns an empty text, or what went wrong, naming
// the file.
QString writePrintSettings(const QString& path, const PrintSettings& settings);
