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

NoteFilterRead readNoteFilter(const QUrlQuery& query) {
    NoteFilter filter;
    QStringList seen;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (seen.contains(name))
            return {std::nullopt, QStringLiteral("parameter %1 given twice").arg(name)};
        seen << name;
        if (name == u"from" || name == u"to") {
            const std::optional<QDate> date = readIsoDate(value);
            if (!date)
                return {std::nullopt,
                        QStringLiteral("%1 must be a date written yyyy-mm-dd").arg(name)};
            (name == u"from" ? filter.from : filter.to) = *date;
        } else if (name == u"producer") {
            if (!allDigits(value, 1, 5))
                return {std::nullopt, QStringLiteral("producer must be a code of 1 to 5 digits")};
            filter.producer = value.toInt();
        } else {
            return {std::nullopt, QStringLiteral("unknown parameter %1").arg(name)};
        }
    }
    if (filter.from.isValid() && filter.to.isValid() && filter.from > filter.to)
        return {std::nullopt, QStringLiteral("from is after to")};
    return {filter, {}};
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

std::optional<QString> producerNameFor(const QString& stored, const QVector<Row>& producers) {
    const std::optional<int> code = producerCodeValue(stored);
    if (!code)
        return std::nullopt;
    const Row* first = nullptr;
    for (const Row& row : producers)
        if (sameProducer(row.value(QStringLiteral("codice")).toString(), *code) &&
            (!first || row.value(QStringLiteral("num")).toInt() <
                           first->value(QStringLiteral("num")).toInt()))
            first = &row;
    if (!first)
        return std::nullopt;
    return first->value(QStringLiteral("descrizione")).toString();
}
