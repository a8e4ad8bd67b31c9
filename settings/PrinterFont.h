#pragma once

#include <QString>

struct MachineSettings;

// The font given to the printer canvas, kept free of the GUI library so it can be tested and built
// anywhere; the window layer turns it into a QFont.
struct PrinterFont {
    QString family;
    int pointSize = 8;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrinterFont& other) const {
        return family == other.family && pointSize == other.pointSize && bold == other.bold &&
               italic == other.italic;
    }
};

// Reads a style list such as "fsBold,fsItalic." into bold and italic: bold when the first element
// is "fsBold", italic when the second one is "fsItalic".
void applyFontStyles(const QString& styleList, PrinterFont& font);

// The printer font of the settings. A size that is not a whole number keeps the default size and
// gives a message naming the text.
PrinterFont printerFont(const MachineSettings& settings, QString* error = nullptr);
