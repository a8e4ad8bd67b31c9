#pragma once

#include "ApiParameters.h"
#include "DataRecords.h"
#include "LiveSnapshot.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

// The API's answers as JSON. The archive's values keep their column and field names (`tot7q3`,
// `perc7q3`, `Percq1`, `totale_gen`, `bolla`); what the screen shows has names of its own.
// Date-times are local, yyyy-MM-ddTHH:mm:ss.

QJsonObject statusJson(const LiveSnapshot& snapshot);
// The running totals with their shares (`tot7q3`, `totq5`, `totq1`, `totgen`, `perc7q3`,
// `percq5`) and the calibre names shown (`nomecal7q3`).
QJsonObject totalsJson(const LiveSnapshot& snapshot);

// One line of the note list.
QJsonObject noteLineJson(const NoteView& view);
// The whole note: its columns and calculated fields, with the program's description and the
// producer's name when the archive holds them.
QJsonObject noteJson(const NoteView& view, const std::optional<QString>& programDescription,
                     const std::optional<QString>& producerName);
// A `produttori` row.
QJsonObject producerJson(const Row& row);
// A producer's statement over the period: the producer (`codice`, `descrizione`, null when the
// archive has no row for the code), `from` and `to` (null where not given), the lines of its
// notes, `noteCount`, and the notes' totals summed under the names of a note (`tot7q3`, `totq5`,
// `totaleq1`, `totale_gen`, `totpartita`) with the shares of those sums (`perc7q3`, `Percq1`,
// `percq5`), rounded as a note's are.
QJsonObject statementJson(const QString& code, const std::optional<QString>& name,
                          const Period& period, const QVector<NoteView>& notes);

QJsonObject errorJson(const QString& message);
