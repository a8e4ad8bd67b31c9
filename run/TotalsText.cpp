/*
 * Formats gram totals and percentage shares as fixed-width text. Numbers are written with '.', and
 * the system's decimal separator is then put in its place.
 */
#include "TotalsText.h"

#include "RegionalFormats.h"

namespace {

// QString::arg always writes '.', so each '.' is swapped for the system separator.
QString withDecimalPoint(QString text) {
    return text.replace(QLatin1Char('.'), systemDecimalPoint());
}

} // namespace

QString gramsText(std::int64_t grams) {
    return QStringLiteral("%1").arg(grams, 8);
}

QString kilogramsText(std::int64_t grams) {
    return withDecimalPoint(QStringLiteral("%1").arg(double(grams) / 1000, 6, 'f', 1));
}

QString totalText(std::int64_t grams, bool inGrams) {
    return inGrams ? gramsText(grams) : kilogramsText(grams);
}

QString shareText(double percent) {
    return withDecimalPoint(QStringLiteral("%1").arg(percent, 3, 'f', 2));
}

QString roundedShareText(double percent) {
    // Three significant digits first: 12.345 gives "12.3", read back as 12.3, written "12.30".
    return shareText(QString::number(percent, 'g', 3).toDouble());
}
