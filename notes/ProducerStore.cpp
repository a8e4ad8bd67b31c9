/*
 * Reads and writes the produttori table through the data layer's generic rows, keyed by the code
 * text, with the columns num, codice and descrizione. Listing sorts rows with orderOf, so numeric
 * codes come first by value. nextProducerCode and producerCode read codes with the same strict
 * whole-number reading from NumberText.
 */
#include "ProducerStore.h"

#include "NumberText.h"
#include "databaseacc.h"

#include <algorithm>
#include <limits>

namespace {

const QString kNum = QStringLiteral("num");
const QString kCode = QStringLiteral("codice");
const QString kName = QStringLiteral("descrizione");

// Codes that are numbers come first, by value; anything else after them, by its text.
std::int64_t orderOf(const QString& code) {
    const std::optional<std::int32_t> number = strictInt(code.trimmed().toStdString());
    // A code that is no whole number maps to the largest 64-bit value, above any 32-bit number, so
    // all such codes tie and the stable sort keeps their table order.
    return number ? *number : std::numeric_limits<std::int64_t>::max();
}

} // namespace

QVector<ProducerEntry> listProducers(TDataModule1& data) {
    QVector<Row> rows = data.listRows(TableId::Produttori);
    // Codes "10", "9" and "x" come out as 9, 10, x.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return orderOf(a.value(kCode).toString()) < orderOf(b.value(kCode).toString());
    });
    QVector<ProducerEntry> entries;
    entries.reserve(rows.size());
    for (const Row& row : rows) {
        const QString name = row.value(kName).toString();
        // The line shows the num column, not the code; num 7 with name Rossi gives "(   7) Rossi".
        entries.push_back({row.value(kCode).toString(), name,
                           QStringLiteral("(%1) %2").arg(row.value(kNum).toInt(), 4).arg(name)});
    }
    return entries;
}

std::optional<QString> findProducer(TDataModule1& data, const QString& code) {
    // Blanks around the code are dropped before the lookup by key.
    const std::optional<Row> row = data.findRow(TableId::Produttori, code.trimmed());
    if (!row)
        return std::nullopt;
    return row->value(kName).toString();
}

QString saveProducer(TDataModule1& data, int code, const QString& name) {
    const QString key = QString::number(code);
    // A producer found by its code keeps its number; a new one takes the code as its number.
    Row row{{kCode, key}, {kName, name}};
    if (!data.findRow(TableId::Produttori, key))
        row.insert(kNum, code);
    if (!data.storeRow(TableId::Produttori, key, row))
        return data.lastError();
    return {};
}

bool deleteProducer(TDataModule1& data, const QString& code) {
    return data.deleteRow(TableId::Produttori, code.trimmed());
}

int nextProducerCode(TDataModule1& data) {
    // Counted in 64 bits, so a num or code of 2147483647 plus 1 does not overflow before the cap.
    std::int64_t highest = 0;
    for (const Row& row : data.listRows(TableId::Produttori)) {
        // Both the num column and numeric codes count: num 12 beside code 15 offers 16; codes that
        // are no number are skipped.
        highest = std::max<std::int64_t>(highest, row.value(kNum).toInt());
        const std::int64_t code = orderOf(row.value(kCode).toString());
        if (code != std::numeric_limits<std::int64_t>::max())
            highest = std::max(highest, code);
    }
    // Capped at kHighestProducerCode, so a table already holding 9999 offers 9999 again.
    return static_cast<int>(std::min<std::int64_t>(highest + 1, kHighestProducerCode));
}

std::optional<int> producerCode(const QString& typed) {
    // Blanks around the text are allowed; 0, a negative number, 10000 or text that is no whole
    // number gives nothing.
    const std::optional<std::int32_t> code = strictInt(typed.trimmed().toStdString());
    if (!code || *code < 1 || *code > kHighestProducerCode)
        return std::nullopt;
    return *code;
}
