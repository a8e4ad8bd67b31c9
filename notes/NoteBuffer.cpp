#include "NoteBuffer.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <limits>
#include <optional>

namespace {

// The context of this file's texts in the language modules.
struct NoteCheck {
    Q_DECLARE_TR_FUNCTIONS(NoteCheck)
};

// Digits with an optional sign, of any size.
bool isWholeNumberText(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    return wholeNumber.match(text.trimmed()).hasMatch();
}

// The weight of a field of the note, or why it cannot be stored.
struct Weight {
    std::int32_t value = 0;
    QString problem;
};

// Of a text that is no noteWeight: whether it is a number out of a weight's range (whole, so below
// 0 or beyond 32 bits; or a decimal below 0, kilograms as typed) rather than no whole number.
bool isOutOfRange(const QString& text) {
    if (isWholeNumberText(text))
        return true;
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','), '.'), &ok);
    return ok && value < 0;
}

Weight weightOf(const QString& field, const QString& text) {
    if (const std::optional<std::int32_t> value = noteWeight(text))
        return {*value, {}};
    if (!isOutOfRange(text)) {
        return {0, NoteCheck::tr("%1: \"%2\" non è un numero intero; la bolla non è stata salvata.")
                       .arg(field, text.trimmed())};
    }
    return {0, NoteCheck::tr("%1: \"%2\" non è compreso tra 0 e %3; la bolla non è stata salvata.")
                   .arg(field, text.trimmed())
                   .arg(std::numeric_limits<std::int32_t>::max())};
}

} // namespace

QString& totalText(NoteBuffer& buffer, int index) {
    return index == kRejectTotal ? buffer.rejectTotal
                                 : buffer.totals[index / kCalibres][index % kCalibres];
}

const QString& totalText(const NoteBuffer& buffer, int index) {
    return totalText(const_cast<NoteBuffer&>(buffer), index);
}

QString totalName(int index) {
    if (index == kRejectTotal)
        return NoteCheck::tr("Totale Qualita 5");
    return NoteCheck::tr("Totale Qualita %1 calibro %2")
        .arg(index / kCalibres + 1)
        .arg(index % kCalibres + 1);
}

QString joinedLines(const QString& text) {
    QString joined = text;
    joined.remove(QStringLiteral("\r\n"));
    joined.remove(QLatin1Char('\n'));
    return joined;
}

std::optional<std::int32_t> noteWeight(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const std::optional<std::int32_t> value = strictInt(trimmed.toStdString());
    if (!value || *value < 0)
        return std::nullopt;
    return value;
}

NoteReading storedNoteOf(const NoteBuffer& buffer, int num) {
    NoteReading reading;
    StoredNote& note = reading.note;
    for (int i = 0; i < kEditableTotals; ++i) {
        const Weight grams = weightOf(totalName(i), totalText(buffer, i));
        if (!grams.problem.isEmpty()) {
            reading.problem = grams.problem;
            return reading;
        }
        if (i == kRejectTotal)
            note.totals.totq5 = grams.value;
        else
            note.totals.tot[i / kCalibres][i % kCalibres] = grams.value;
    }
    const Weight lotTotal = weightOf(NoteCheck::tr("Tot Partita"), buffer.lotTotal);
    if (!lotTotal.problem.isEmpty()) {
        reading.problem = lotTotal.problem;
        return reading;
    }
    note.totals.totpartita = lotTotal.value;
    note.num = num;
    note.data = QDateTime(buffer.date, buffer.time);
    note.programma = buffer.programCode;
    note.bolla = buffer.noteNumber;
    note.produttore = buffer.producerCode;
    note.note = joinedLines(buffer.noteText);
    // A typed "," would part the export line's fields: it becomes a blank, as in a scanned code.
    note.codicebarre = joinedLines(buffer.barcode).replace(QLatin1Char(','), QLatin1Char(' '));
    return reading;
}
