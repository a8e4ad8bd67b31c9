/*
 * Turns the archive's note headings into list entries and stores notes through the data layer.
 * Every save first converts the buffer with storedNoteOf. If a field is no weight, the save
 * returns that problem and leaves the archive untouched; if the data layer fails, it returns the
 * data layer's last error. New notes and lot notes are read with number 0, and the number returned
 * is the one the note holds after the data layer stored it.
 */
#include "NoteStore.h"

#include "RegionalFormats.h"
#include "databaseacc.h"

#include <QCoreApplication>

namespace {

QString entryLine(const NoteHeading& heading) {
    // A heading whose producer is not in the table shows "<nuovo produttore>" in place of a name.
    const QString producer = heading.producerKnown
                                 ? heading.producerName
                                 : QCoreApplication::translate("NoteStore", "<nuovo produttore>");
    // The number right-aligned in four places, then date, time, program, operator's number,
    // producer code and name, each separated by one blank.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(heading.num, 4)
        .arg(shortDate(heading.date), heading.time.toString(QStringLiteral("HH:mm:ss")),
             heading.programma, heading.bolla, heading.produttore, producer);
}

} // namespace

QVector<NoteEntry> listNotes(TDataModule1& data) {
    QVector<NoteEntry> entries;
    const QVector<NoteHeading> headings = data.listNoteHeadings();
    entries.reserve(headings.size());
    for (const NoteHeading& heading : headings)
        entries.push_back({heading.num, heading.bolla, heading.produttore, entryLine(heading)});
    return entries;
}

NoteSaved saveNote(TDataModule1& data, int num, const NoteBuffer& buffer) {
    const NoteReading reading = storedNoteOf(buffer, num);
    if (!reading.problem.isEmpty())
        return {num, reading.problem};
    if (!data.storeNote(reading.note))
        return {num, data.lastError()};
    return {num, {}};
}

NoteSaved saveNewNote(TDataModule1& data, const NoteBuffer& buffer) {
    NoteReading reading = storedNoteOf(buffer, 0);
    if (!reading.problem.isEmpty())
        return {0, reading.problem};
    if (!data.storeNewNote(reading.note))
        return {0, data.lastError()};
    return {reading.note.num, {}};
}

NoteSaved saveLotNote(TDataModule1& data, const NoteBuffer& buffer, const LotEnd& after) {
    NoteReading reading = storedNoteOf(buffer, 0);
    if (!reading.problem.isEmpty())
        return {0, reading.problem};
    if (!data.storeLotNote(reading.note, after))
        return {0, data.lastError()};
    return {reading.note.num, {}};
}

bool deleteNote(TDataModule1& data, int num) {
    // The row key is num written in decimal.
    return data.deleteRow(TableId::Bolle, QString::number(num));
}

std::optional<int> nextNoteNumber(TDataModule1& data) {
    const std::optional<int> highest = data.highestNoteNumber();
    // One above the highest stored number, so highest 41 gives 42; nothing when the data layer
    // gives no highest number.
    return highest ? std::optional<int>(*highest + 1) : std::nullopt;
}
