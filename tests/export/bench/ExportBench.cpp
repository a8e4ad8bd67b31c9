// Times the export of one day's 200 notes from archives of 1 000 and 100 000 notes, beside the
// same query run by the sqlite3 shell on the same file, and the export of the same archive without
// the index on the note dates (the layout before it).
#include "ArchiveFiller.h"
#include "MedianTime.h"
#include "NoteExport.h"
#include "SqliteShell.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Notes per day in the filled archive; it is passed to fillArchive and dayOfNote and printed in
// the heading.
constexpr int kDayNotes = 200;

QString daySelection(const QDate& day) {
    // The day's bounds as ISO text, from midnight to its last millisecond, both ends included.
    return QStringLiteral("SELECT * FROM bolle WHERE data >= '%1T00:00:00.000' AND "
                          "data <= '%1T23:59:59.999' ORDER BY num")
        .arg(day.toString(Qt::ISODate));
}

// Runs one statement on the file past the data module; the first value of each row, joined.
QString onFile(const QString& file, const QString& sql, int column = 0) {
    const QString name = QStringLiteral("orv-export-bench");
    QStringList values;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql))
                while (q.next())
                    values << q.value(column).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return values.join(QStringLiteral("; "));
}

// -1 marks a time that was not measured.
struct Figures {
    double exportMs = -1;
    double readMs = -1;
    double shellMs = -1;
    int notes = 0;
};

bool measure(const QString& file, const QDate& day, const QString& folder, Figures& figures) {
    DatabaseAlias alias;
    alias.sqliteFile = file;
    TDataModule1 data;
    if (!data.open(alias)) {
        std::fprintf(stderr, "%s\n", qPrintable(data.lastError()));
        return false;
    }
    const DayRange range = wholeDays(day, day);
    const ExportTarget target{folder, day, QStringLiteral(".")};
    ExportResult result;
    // result keeps the last of the nine runs; its error and note count are checked afterwards.
    figures.exportMs =
        medianMs(9, [&] { result = exportNotes(data, range.from, range.to, target); });
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(result.error));
        return false;
    }
    figures.notes = result.notes;
    // The read alone, without writing the file, so the cost of the file shows as the difference.
    figures.readMs = medianMs(9, [&] { data.notesBetween(range.from, range.to); });
    // Closed before the shell runs, so the two do not hold the file at once.
    data.close();
    figures.shellMs = shellMilliseconds(file, daySelection(day) + QStringLiteral(";\n"), 50);
    return true;
}

} // namespace

int main() {
    std::printf("Export of one day's %d notes on SQLite; times in ms, median of 9 runs.\n"
                "export: the whole command, file written and flushed to disk; read: the notes of\n"
                "the day with their fields; shell: the same query in the sqlite3 shell, its\n"
                "start-up taken off; last column: the export without the date index.\n\n",
                kDayNotes);
    std::printf("%8s  %6s  %9s  %9s  %9s  %20s\n", "archive", "lines", "export", "read", "shell",
                "export, no index");
    for (int notes : {1000, 100000}) {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("orvdata"));
        const QString error = fillArchive(file, 200, 99, notes, kDayNotes);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "cannot fill the archive: %s\n", qPrintable(error));
            return 1;
        }
        // A day from the middle of the archive.
        const QDate day = dayOfNote(notes / 2, kDayNotes);
        if (notes == 100000)
            std::printf("query plan: %s\n",
                        qPrintable(onFile(file, "EXPLAIN QUERY PLAN " + daySelection(day), 3)));
        Figures indexed;
        Figures unindexed;
        if (!measure(file, day, folder.path(), indexed))
            return 1;
        // Dropped only after the indexed figures are taken, so the last column times the same file
        // without the index.
        onFile(file, QStringLiteral("DROP INDEX bolle_data"));
        if (!measure(file, day, folder.path(), unindexed))
            return 1;
        std::printf("%8d  %6d  %9.3f  %9.3f  %9.3f  %20.3f\n", notes, indexed.notes,
                    indexed.exportMs, indexed.readMs, indexed.shellMs, unindexed.exportMs);
    }
    return 0;
}
