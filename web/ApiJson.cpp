#include "ApiJson.h"

#include "NoteRows.h"

#include <QJsonValue>

namespace {

QString timeText(const QDateTime& when) {
    return when.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QJsonValue dayText(const QDate& day) {
    return day.isValid() ? QJsonValue(day.toString(QStringLiteral("yyyy-MM-dd")))
                         : QJsonValue(QJsonValue::Null);
}

QJsonValue optionalText(const std::optional<QString>& text) {
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// Every value of the row as JSON, the date-times in the API's form.
QJsonObject rowJson(const Row& row) {
    QJsonObject json;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QDateTime)
            json.insert(it.key(), timeText(it.value().toDateTime()));
        else
            json.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    return json;
}

} // namespace

QJsonObject statusJson(const LiveSnapshot& snapshot) {
    return {
        {QStringLiteral("takenAt"), timeText(snapshot.takenAt)},
        {QStringLiteral("machineState"), snapshot.machineState},
        {QStringLiteral("program"), snapshot.programCode},
        {QStringLiteral("programDescription"), snapshot.programDescription},
        {QStringLiteral("cupsPerSecond"), snapshot.cupsPerSecond},
        {QStringLiteral("feedBlocked"), snapshot.feedBlocked},
        {QStringLiteral("qualityAlarm"), snapshot.qualityAlarm},
    };
}

QJsonObject totalsJson(const LiveSnapshot& snapshot) {
    Row row = rowFromTotals(snapshot.totals);
    addSnapshotFieldsByName(snapshot.fields, row);
    QJsonObject json = rowJson(row);
    for (int q = 1; q <= 4; ++q)
        for (int c = 1; c <= 15; ++c)
            json.insert(QStringLiteral("nomecal%1q%2").arg(c).arg(q),
                        snapshot.calibreNames[q - 1][c - 1]);
    json.insert(QStringLiteral("takenAt"), timeText(snapshot.takenAt));
    return json;
}

QJsonObject noteLineJson(const NoteView& view) {
    const StoredNote& note = view.note;
    return {
        {QStringLiteral("num"), note.num},
        {QStringLiteral("data"), timeText(note.data)},
        {QStringLiteral("programma"), note.programma.trimmed()},
        {QStringLiteral("bolla"), note.bolla},
        {QStringLiteral("produttore"), note.produttore.trimmed()},
        {QStringLiteral("codicebarre"), note.codicebarre},
        {QStringLiteral("totpartita"), note.totals.totpartita},
        {QStringLiteral("totale_gen"), qint64(view.fields.totaleGen)},
    };
}

QJsonObject noteJson(const NoteView& view, const std::optional<QString>& programDescription,
                     const std::optional<QString>& producerName) {
    Row row = rowFromNote(view.note);
    addNoteFieldsByName(view.fields, row);
    QJsonObject json = rowJson(row);
    json.insert(QStringLiteral("programma"), view.note.programma.trimmed());
    json.insert(QStringLiteral("produttore"), view.note.produttore.trimmed());
    json.insert(QStringLiteral("programDescription"), optionalText(programDescription));
    json.insert(QStringLiteral("producerName"), optionalText(producerName));
    return json;
}

QJsonObject producerJson(const Row& row) {
    return {
        {QStringLiteral("num"), row.value(QStringLiteral("num")).toInt()},
        {QStringLiteral("codice"), row.value(QStringLiteral("codice")).toString().trimmed()},
        {QStringLiteral("descrizione"), row.value(QStringLiteral("descrizione")).toString()},
    };
}

QJsonObject statementJson(const QString& code, const std::optional<QString>& name,
                          const Period& period, const QVector<NoteView>& notes) {
    // In 64 bits: a season of notes passes what one note's 32-bit totals can hold.
    std::array<std::array<qint64, 15>, 4> tot{};
    std::array<qint64, 4> totale{};
    qint64 totq5 = 0;
    qint64 grand = 0;
    qint64 lotWeight = 0;
    QJsonArray lines;
    for (const NoteView& view : notes) {
        for (int q = 0; q < 4; ++q) {
            for (int c = 0; c < 15; ++c)
                tot[q][c] += view.note.totals.tot[q][c];
            totale[q] += view.fields.totale[q];
        }
        totq5 += view.note.totals.totq5;
        grand += view.fields.totaleGen;
        lotWeight += view.note.totals.totpartita;
        lines.append(noteLineJson(view));
    }
    const auto share = [grand](qint64 part) {
        return double(roundedShareHundredths(part, grand)) / 100.0;
    };
    QJsonObject json{
        {QStringLiteral("producer"),
         QJsonObject{{QStringLiteral("codice"), code},
                     {QStringLiteral("descrizione"), optionalText(name)}}},
        {QStringLiteral("from"), dayText(period.from)},
        {QStringLiteral("to"), dayText(period.to)},
        {QStringLiteral("notes"), lines},
        {QStringLiteral("noteCount"), notes.size()},
        {QStringLiteral("totq5"), totq5},
        {QStringLiteral("percq5"), share(totq5)},
        {QStringLiteral("totale_gen"), grand},
        {QStringLiteral("totpartita"), lotWeight},
    };
    for (int q = 1; q <= 4; ++q) {
        json.insert(QStringLiteral("totaleq%1").arg(q), totale[q - 1]);
        // A note spells its first quality share with a capital P.
        json.insert(q == 1 ? QStringLiteral("Percq1") : QStringLiteral("percq%1").arg(q),
                    share(totale[q - 1]));
        for (int c = 1; c <= 15; ++c) {
            json.insert(QStringLiteral("tot%1q%2").arg(c).arg(q), tot[q - 1][c - 1]);
            json.insert(QStringLiteral("perc%1q%2").arg(c).arg(q), share(tot[q - 1][c - 1]));
        }
    }
    return json;
}

QJsonObject errorJson(const QString& message) {
    return {{QStringLiteral("error"), message}};
}
