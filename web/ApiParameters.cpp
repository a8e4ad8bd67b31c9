#include "ApiParameters.h"

#include <QRegularExpression>

namespace {

bool allDigits(const QString& text, qsizetype least, qsizetype most) {
    if (text.size() < least || text.size() > most)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::optional<QDate> readIsoDate(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<int> readNoteNumber(const QString& text) {
    if (!allDigits(text, 1, 9))
        return std::nullopt;
    return text.toInt();
}

QDateTime Period::start() const {
    return (from.isValid() ? from : QDate(1, 1, 1)).startOfDay();
}

QDateTime Period::end() const {
    return (to.isValid() ? to : QDate(9999, 12, 31)).endOfDay();
}

std::optional<int> readProducerCode(const QString& text) {
    if (!allDigits(text, 1, 5))
        return std::nullopt;
    return text.toInt();
}

namespace {

// Reads the query's parameters into the period and, when producer is given, the producer code;
// empty when every one was read, else why not.
QString readQuery(const QUrlQuery& query, Period& period, std::optional<int>* producer) {
    QStringList seen;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (seen.contains(name))
            return QStringLiteral("parameter %1 given twice").arg(name);
        seen << name;
        if (name == u"from" || name == u"to") {
            const std::optional<QDate> date = readIsoDate(value);
            if (!date)
                return QStringLiteral("%1 must be a date written yyyy-mm-dd").arg(name);
            (name == u"from" ? period.from : period.to) = *date;
        } else if (producer && name == u"producer") {
            *producer = readProducerCode(value);
            if (!*producer)
                return QStringLiteral("producer must be a code of 1 to 5 digits");
        } else {
            return QStringLiteral("unknown parameter %1").arg(name);
        }
    }
    if (period.from.isValid() && period.to.isValid() && period.from > period.to)
        return QStringLiteral("from is after to");
    return {};
}

} // namespace

NoteFilterRead readNoteFilter(const QUrlQuery& query) {
    NoteFilter filter;
    const QString problem = readQuery(query, filter.period, &filter.producer);
    if (!problem.isEmpty())
        return {std::nullopt, problem};
    return {filter, {}};
}

PeriodRead readPeriod(const QUrlQuery& query) {
    Period period;
    const QString problem = readQuery(query, period, nullptr);
    if (!problem.isEmpty())
        return {std::nullopt, problem};
    return {period, {}};
}

std::optional<int> producerCodeValue(const QString& stored) {
    const QString code = stored.trimmed();
    if (!allDigits(code, 1, 9))
        return std::nullopt;
    return code.toInt();
}

bool sameProducer(const QString& stored, int producer) {
    return producerCodeValue(stored) == producer;
}

const Row* producerRowFor(int code, const QVector<Row>& producers) {
    const Row* first = nullptr;
    for (const Row& row : producers)
        if (sameProducer(row.value(QStringLiteral("codice")).toString(), code) &&
            (!first || row.value(QStringLiteral("num")).toInt() <
                           first->value(QStringLiteral("num")).toInt()))
            first = &row;
    return first;
}

std::optional<QString> producerNameFor(const QString& stored, const QVector<Row>& producers) {
    const std::optional<int> code = producerCodeValue(stored);
    const Row* row = code ? producerRowFor(*code, producers) : nullptr;
    if (!row)
        return std::nullopt;
    return row->value(QStringLiteral("descrizione")).toString();
}
