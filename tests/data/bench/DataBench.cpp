// Times the data store on archives of 1 000, 10 000 and 100 000 delivery notes and prints, next
// to each figure, the same query run by the sqlite3 shell on the same file as the floor.
#include "ArchiveFiller.h"
#include "MedianTime.h"
#include "SqliteShell.h"
#include "databaseacc.h"
#include "writer/ExpectedNote.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

QString dayBound(int day, const char* time) {
    return dayOfNote(1).addDays(day).toString(Qt::ISODate) + 'T' + time;
}

struct Figures {
    double list, find, day, store;
};

Figures moduleFigures(TDataModule1& data, int notes) {
    const int day = (notes / 2) / kNotesPerDay;
    const QDateTime from = QDateTime::fromString(dayBound(day, "00:00:00"), Qt::ISODate);
    const QDateTime to = QDateTime::fromString(dayBound(day, "23:59:59.999"), Qt::ISODateWithMs);
    int next = notes + 1;
    return {medianMs(5, [&] { data.listNoteHeadings(); }),
            medianMs(51, [&] { data.findNote(notes / 2); }),
            medianMs(5, [&] { data.notesBetween(from, to); }),
            medianMs(21, [&] { data.storeNote(expectedNote(next++)); })};
}

Figures shellFigures(const QString& file, int notes) {
    const int day = (notes / 2) / kNotesPerDay;
    const QString list = "SELECT b.num, b.data, b.programma, b.bolla, b.produttore, (SELECT '+' || "
                         "coalesce(p.descrizione, '') FROM produttori p WHERE p.codice = "
                         "b.produttore ORDER BY p.num LIMIT 1) FROM bolle b ORDER BY b.num;\n";
    const QString find = QStringLiteral("SELECT * FROM bolle WHERE num = %1;\n").arg(notes / 2);
    const QString oneDay = QStringLiteral("SELECT * FROM bolle WHERE data >= '%1' AND data <= '%2' "
                                          "ORDER BY num;\n")
                               .arg(dayBound(day, "00:00:00.000"), dayBound(day, "23:59:59.999"));
    const QString store =
        "PRAGMA synchronous=FULL;\nBEGIN IMMEDIATE;\nINSERT INTO bolle (num, data, "
        "bolla) SELECT max(num) + 1, '2026-01-01T00:00:00.000', 'x' FROM bolle;\n"
        "COMMIT;\n";
    // Enough runs that the shell's start-up, taken off, is small beside them.
    const int scans = std::max(3, 300000 / notes);
    return {shellMilliseconds(file, list, scans), shellMilliseconds(file, find, 1000),
            shellMilliseconds(file, oneDay, scans), shellMilliseconds(file, store, 21)};
}

} // namespace

int main() {
    std::printf(
        "Data store on SQLite (200 producers, 99 programs); times in ms, median of runs;\n"
        "in brackets the sqlite3 shell on the same file, per run, its start-up taken off.\n\n");
    std::printf("%8s  %20s  %20s  %20s  %20s  %20s\n", "notes", "list with producer", "find note n",
                "one day + fields", "store one note", "open (quick check)");
    for (int notes : {1000, 10000, 100000}) {
        QTemporaryDir folder;
        const QString file = folder.filePath("orvdata");
        const QString error = fillArchive(file, 200, 99, notes);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "cannot fill the archive: %s\n", qPrintable(error));
            return 1;
        }
        DatabaseAlias alias;
        alias.sqliteFile = file;
        TDataModule1 data;
        if (!data.open(alias)) {
            std::fprintf(stderr, "%s\n", qPrintable(data.lastError()));
            return 1;
        }
        const Figures ours = moduleFigures(data, notes);
        const Figures floor = shellFigures(file, notes);
        // A second module opening the same archive: the pragmas and the quick check of every
        // page, with the file in the cache as it is at a restart of the program.
        const double open = medianMs(5, [&] {
            TDataModule1 again;
            again.open(alias);
        });
        const double check = shellMilliseconds(file, "PRAGMA quick_check;\n", 5);
        std::printf("%8d  %9.3f (%8.3f)  %9.3f (%8.3f)  %9.3f (%8.3f)  %9.3f (%8.3f)  %9.3f "
                    "(%8.3f)\n",
                    notes, ours.list, floor.list, ours.find, floor.find, ours.day, floor.day,
                    ours.store, floor.store, open, check);
    }
    return 0;
}
