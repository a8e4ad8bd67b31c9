/*
 * Turns the stored printer-font settings into a PrinterFont: the family as stored, the size parsed
 * strictly, and bold and italic read from a style list.
 */
#include "PrinterFont.h"

#include "MachineSettings.h"
#include "NumberText.h"

#include <QCoreApplication>

void applyFontStyles(const QString& styleList, PrinterFont& font) {
    const int comma = styleList.indexOf(u',');
    if (comma < 0) {
        // A single element loses its last character, the trailing dot, so "fsBold." gives bold; an
        // empty list stays empty and gives no bold.
        font.bold = styleList.chopped(styleList.isEmpty() ? 0 : 1) == QLatin1String("fsBold");
        return;
    }
    QString second = styleList.mid(comma + 1);
    const int nextComma = second.indexOf(u',');
    if (nextComma >= 0) {
        second.truncate(nextComma);
    } else if (second.endsWith(u'.')) {
        second.chop(1);
    }
    font.bold = styleList.left(comma) == QLatin1String("fsBold");
    font.italic = second == QLatin1String("fsItalic");
}

PrinterFont printerFont(const MachineSettings& settings, QString* error) {
    PrinterFont font;
    font.family = settings.prn_font_name;
    if (const std::optional<std::int32_t> size = strictInt(settings.prn_font_size.toStdString())) {
        font.pointSize = *size;
    } else if (error != nullptr) {
        *error = QCoreApplication::translate(
                     "PrinterFont", "Impostazione \"prn_font_size\": \"%1\" non è un numero intero "
                                    "valido")
                     .arg(settings.prn_font_size);
    }
    applyFontStyles(settings.prn_font_set, font);
    return font;
}
