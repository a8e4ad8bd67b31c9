#include "NoteBuffer.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <optional>

namespace {

// The context of this file's texts in the language modules.
struct NoteCheck {
    Q_DECLARE_TR_FUNCTIONS(NoteCheck)
};

// A whole number or nothing; blanks around it are the padding of the fields.
std::optional<std::int32_t> wholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    return strictInt(trimmed.toStdString());
}

QString notANumber(const QString& field, const QString& text) {
    return NoteCheck::tr("%1: \"%2\" non è un numero intero; la bolla non è stata salvata.")
        .arg(field, text.trimmed());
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

NoteReading storedNoteOf(const NoteBuffer& buffer, int num) {
    NoteReading reading;
    StoredNote& note = reading.note;
    for (int i = 0; i < kEditableTotals; ++i) {
        const std::optional<std::int32_t> grams = wholeNumber(totalText(buffer, i));
        if (!grams) {
            reading.problem = notANumber(totalName(i), totalText(buffer, i));
            return reading;
        }
        if (i == kRejectTotal)
            note.totals.totq5 = *grams;
        else
            note.totals.tot[i / kCalibres][i % kCalibres] = *grams;
    }
    const std::optional<std::int32_t> lotTotal = wholeNumber(buffer.lotTotal);
    if (!lotTotal) {
        reading.problem = notANumber(NoteCheck::tr("Tot Partita"), buffer.lotTotal);
        return reading;
    }
    note.totals.totpartita = *lotTotal;
    note.num = num;
    note.data = QDateTime(buffer.date, buffer.time);
    note.programma = buffer.programCode;
    note.bolla = buffer.noteNumber;
    note.produttore = buffer.producerCode;
    note.note = joinedLines(buffer.noteText);
    note.codicebarre = joinedLines(buffer.barcode);
    return reading;
}
