#pragma once

#include <QDate>
#include <QString>
#include <QUrlQuery>
#include <optional>

// The parameters of the API, read strictly: a value that is not exactly what is asked for is
// refused with the reason, never guessed at.

struct NoteFilter {
    QDate from;                  // invalid: from the first note
    QDate to;                    // invalid: to the last
    std::optional<int> producer; // nothing: every producer
};

struct NoteFilterRead {
    std::optional<NoteFilter> filter;
    QString problem; // why there is no filter
};

// `from` and `to` as yyyy-mm-dd, `producer` as the producer's code (1 to 5 digits); each at most
// once, nothing else.
NoteFilterRead readNoteFilter(const QUrlQuery& query);

// A date written yyyy-mm-dd that exists on the calendar.
std::optional<QDate> readIsoDate(const QString& text);

// A note number: decimal digits only, 1 to 9 of them.
std::optional<int> readNoteNumber(const QString& text);

// Whether a note's producer code (`produttore`, as stored: maybe blank-padded or zero-filled)
// names the producer of the filter.
bool sameProducer(const QString& stored, int producer);
