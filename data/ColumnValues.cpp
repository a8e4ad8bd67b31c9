/*
 * Converts values between what callers hand over and what a table column stores on the chosen
 * engine, in both directions. toColumnValue first checks for emptiness and the required flag, then
 * dispatches by column type to the integer, text or date-time helpers. Each helper returns either
 * a bound value or an operator message naming the table and column. On SQLite, date-times are
 * written as fixed-width local text through boundDateTime, and wallClockOf reads that exact form
 * back by slicing digits before falling back to the general ISO parser. fromColumnValue undoes the
 * stored form: int for integers, fixed texts without trailing padding, date-times as local
 * QDateTime.
 */
#include "ColumnValues.h"

#include <QCoreApplication>
#include <QDateTime>
#include <limits>

namespace {

// Uses the same translation context as DataSession::translate, so messages from both files are
// looked up together.
QString tr(const char* text) {
    return QCoreApplication::translate("TDataModule1", text);
}

QString fieldError(const TableDef& table, const ColumnDef& column, const QString& problem) {
    return tr("Tabella %1, campo %2: %3").arg(table.name, column.name, problem);
}

// A string of only spaces counts as empty, so "   " is refused on a required column and stored as
// null on an optional one; a numeric 0 is not empty.
bool isEmptyValue(const QVariant& value) {
    return value.isNull() ||
           (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// Fixed width of 23 characters with zero-padded fields, which wallClockOf relies on when it slices
// the text by position.
const QString kSqliteDateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");

ColumnValue integerValue(const TableDef& table, const ColumnDef& column, const QVariant& value) {
    bool ok = false;
    // Strings are trimmed first, so " 42 " is accepted as 42; other types go through QVariant's
    // own conversion.
    const qlonglong n = value.typeId() == QMetaType::QString
                            ? value.toString().trimmed().toLongLong(&ok)
                            : value.toLongLong(&ok);
    if (!ok)
        return {
            {},
            fieldError(table, column, tr("\"%1\" non è un numero intero").arg(value.toString()))};
    // A value such as "3000000000" parses as a qlonglong but exceeds 2147483647, so it is refused
    // here rather than wrapped by the int cast below.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return {{}, fieldError(table, column, tr("%1 è fuori dall'intervallo a 32 bit").arg(n))};
    return {QVariant(int(n)), {}};
}

ColumnValue textValue(const TableDef& table, const ColumnDef& column, const QVariant& value) {
    QString text = value.toString();
    // Width is counted in QString UTF-16 units; with cutToWidth a width of 5 turns "abcdefg" into
    // "abcde", without it the value is refused.
    if (text.size() > column.width) {
        if (!column.cutToWidth)
            return {
                {},
                fieldError(table, column, tr("il testo supera i %1 caratteri").arg(column.width))};
        text.truncate(column.width);
    }
    // Fixed columns are padded with spaces to exactly the width, so "ab" in a width-5 column is
    // stored as "ab   "; fromColumnValue strips the padding again.
    if (column.type == ColumnType::FixedText)
        text = text.leftJustified(column.width, QLatin1Char(' '));
    return {QVariant(text), {}};
}

ColumnValue dateTimeValue(const TableDef& table, const ColumnDef& column, const QVariant& value,
                          DatabaseEngine engine) {
    // Text must be ISO form, with optional milliseconds; non-text values are converted by
    // QVariant, and anything that yields an invalid QDateTime is refused.
    QDateTime when = value.typeId() == QMetaType::QString
                         ? QDateTime::fromString(value.toString().trimmed(), Qt::ISODateWithMs)
                         : value.toDateTime();
    if (!when.isValid())
        return {{}, fieldError(table, column, tr("\"%1\" non è una data").arg(value.toString()))};
    return {boundDateTime(when, engine), {}};
}

} // namespace

QVariant boundDateTime(const QDateTime& when, DatabaseEngine engine) {
    // Converting to local time first makes both engines store the wall-clock time, so an instant
    // given in UTC is written as its local equivalent.
    const QDateTime local = when.toLocalTime();
    // SQLite has no date type: a fixed text form keeps the order of dates in text comparisons.
    if (engine == DatabaseEngine::Sqlite)
        return QVariant(local.toString(kSqliteDateTimeFormat));
    return QVariant(local);
}

QString requiredError(const TableDef& table, const ColumnDef& column) {
    return fieldError(table, column, tr("il valore è obbligatorio"));
}

ColumnValue toColumnValue(const TableDef& table, const ColumnDef& column, const QVariant& value,
                          DatabaseEngine engine) {
    // Emptiness is decided before the type, so a blank string never reaches the integer or date
    // parsers.
    if (isEmptyValue(value)) {
        if (column.required)
            return {{}, requiredError(table, column)};
        return {QVariant(), {}};
    }
    switch (column.type) {
    case ColumnType::Integer:
        return integerValue(table, column, value);
    case ColumnType::Text:
    case ColumnType::FixedText:
        return textValue(table, column, value);
    // DateTime leaves the switch and reaches the date-time conversion after it.
    case ColumnType::DateTime:
        break;
    }
    return dateTimeValue(table, column, value, engine);
}

WallClock wallClockOf(const QVariant& raw) {
    // Non-text values are converted to QDateTime and localised directly, without parsing.
    if (raw.typeId() != QMetaType::QString) {
        const QDateTime local = raw.toDateTime().toLocalTime();
        return {local.date(), local.time()};
    }
    // The form written above, read without the general ISO parser.
    const QString text = raw.toString();
    // Fast path for the exact stored form: length 23 and 'T' at index 10, with year at 0-3, month
    // 5-6, day 8-9, hour 11-12, minute 14-15, second 17-18 and milliseconds 20-22.
    if (text.size() == kSqliteDateTimeFormat.size() && text[10] == QLatin1Char('T')) {
        const auto number = [&](int from, int length) {
            return QStringView(text).mid(from, length).toInt();
        };
        const WallClock clock{QDate(number(0, 4), number(5, 2), number(8, 2)),
                              QTime(number(11, 2), number(14, 2), number(17, 2), number(20, 3))};
        // If the slices do not form a valid date and time, for example a text of the right length
        // in another layout, it falls through to the ISO parser instead of returning an invalid
        // clock.
        if (clock.date.isValid() && clock.time.isValid())
            return clock;
    }
    // Any other text goes to the ISO parser; text it cannot parse gives an invalid date and time.
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return {parsed.date(), parsed.time()};
}

QVariant fromColumnValue(const ColumnDef& column, const QVariant& raw) {
    // Null stays null for every column type, so an optional empty value comes back as null.
    if (raw.isNull())
        return {};
    switch (column.type) {
    case ColumnType::Integer:
        return QVariant(int(raw.toLongLong()));
    case ColumnType::Text:
        return QVariant(raw.toString());
    case ColumnType::FixedText: {
        QString text = raw.toString();
        // Removes every trailing space, including spaces the caller typed, because padding and
        // typed spaces cannot be told apart once stored.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return QVariant(text);
    }
    case ColumnType::DateTime:
        break;
    }
    const WallClock clock = wallClockOf(raw);
    return QVariant(QDateTime(clock.date, clock.time));
}
