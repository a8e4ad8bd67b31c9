#pragma once

#include "DataRecords.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrlQuery>
#include <QVector>
#include <optional>

// The parameters of the API, read strictly: a value that is not exactly what is asked for is
// refused with the reason, never guessed at.

// The days of the notes asked for, both included.
struct Period {
    QDate from; // invalid: from the first note
    QDate to;   // invalid: to the last
    // The first and last moment of the period; the whole calendar the archive's date-times can
    // hold where no bound is given.
    QDateTime start() const;
    QDateTime end() const;
};

struct NoteFilter {
    Period period;
    std::optional<int> producer; // nothing: every producer
};

struct NoteFilterRead {
    std::optional<NoteFilter> filter;
    QString problem; // why there is no filter
};

// `from` and `to` as yyyy-mm-dd, `producer` as the producer's code (readProducerCode); each at
// most once, nothing else.
NoteFilterRead readNoteFilter(const QUrlQuery& query);

struct PeriodRead {
    std::optional<Period> period;
    QString problem; // why there is no period
};

// `from` and `to` as the note filter reads them, nothing else.
PeriodRead readPeriod(const QUrlQuery& query);

// A producer code as a client writes it: 1 to 5 decimal digits, read by value ("012" is 12).
std::optional<int> readProducerCode(const QString& text);

// A date written yyyy-mm-dd that exists on the calendar.
std::optional<QDate> readIsoDate(const QString& text);

// A note number: decimal digits only, 1 to 9 of them.
std::optional<int> readNoteNumber(const QString& text);

// The value of a producer code as stored (`produttore`, `codice`: maybe blank-padded or
// zero-filled), so that "012" and "12" name the same producer; nothing when it is not digits.
std::optional<int> producerCodeValue(const QString& stored);

// Whether a note's producer code names the producer of the filter.
bool sameProducer(const QString& stored, int producer);

// The name (`descrizione`) of the producer a note's code names by the rule of the filter, among
// the `produttori` rows; of the lowest `num` where several codes have that value, as the
// program's note list takes the first. Nothing when no code has that value.
std::optional<QString> producerNameFor(const QString& stored, const QVector<Row>& producers);
// The row of that producer itself; null when there is none.
const Row* producerRowFor(int code, const QVector<Row>& producers);
