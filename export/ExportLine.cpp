#include "ExportLine.h"

#include "Windows1252.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kExportedCalibres = 10;
constexpr int kNumberWidth = 10;
// 2^53 / 100: from here on a double cannot tell hundredths apart.
constexpr double kLargestRounded = 9007199254740992.0 / 100.0;

QString padded(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char(' '));
}

} // namespace

QString twoDecimals(double value, const QString& decimalPoint) {
    // Far beyond any real lot (a note archived with weights below 0 can give such a share or
    // scaled weight) a double holds no hundredths, and a little further its ten-thousandths no
    // longer fit in 64 bits: such a value is written as it is held, never rounded through them.
    if (!std::isfinite(value) || std::fabs(value) >= kLargestRounded)
        return QString::number(value, 'f', 2).replace(QLatin1Char('.'), decimalPoint);
    // Every exported figure is a whole number of ten-thousandths (a lot weight times a share in
    // hundredths of a per cent, over 100). Rounding the double directly would round its binary
    // error instead: 3 x 33.50 / 100 is 1.005 and is held as 1.00499..., which must show 1.01.
    const long long tenThousandths = std::llround(value * 10000.0);
    const long long hundredths = (std::llabs(tenThousandths) + 50) / 100;
    QString text = QString::number(hundredths / 100) + decimalPoint +
                   QString::number(hundredths % 100).rightJustified(2, QLatin1Char('0'));
    if (tenThousandths < 0 && hundredths != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

QByteArray exportLine(const NoteView& view, const QString& decimalPoint) {
    const StoredNote& note = view.note;
    const NoteFields& fields = view.fields;
    const auto number = [&](double value) {
        return padded(twoDecimals(value, decimalPoint), kNumberWidth);
    };
    QStringList texts{padded(note.bolla, 8), padded(note.programma, 3),
                      padded(note.codicebarre, 18), padded(note.produttore, 5),
                      number(note.totals.totpartita)};
    // Calibres 1 to 10 of quality 1, calibre 1 of quality 3 and the reject class.
    const auto addClasses = [&](const auto& byClass, double reject) {
        for (int c = 0; c < kExportedCalibres; ++c)
            texts << number(byClass[0][c]);
        texts << number(byClass[2][0]) << number(reject);
    };
    addClasses(fields.ttot, fields.ttotq[4]);
    addClasses(fields.perc, fields.percq[4]);
    return toWindows1252(texts.join(QLatin1Char(',')) + QStringLiteral("\r\n"));
}
