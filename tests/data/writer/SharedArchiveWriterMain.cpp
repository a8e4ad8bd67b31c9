// One machine of several ending lots on one PostgreSQL archive: stores so many new notes, every
// other one together with the lot-end record, and prints each number the store gave. It opens
// the archive and says "ready" first, then waits for the go file, so that the machines of a test
// start storing at the same moment.
#include "ExpectedNote.h"
#include "databaseacc.h"

#include <QFileInfo>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s SOCKET-FOLDER USER DATABASE NAME COUNT GO-FILE\n", argv[0]);
        return 2;
    }
    DatabaseAlias alias;
    alias.engine = DatabaseEngine::Postgres;
    alias.host = QString::fromLocal8Bit(argv[1]);
    alias.user = QString::fromLocal8Bit(argv[2]);
    alias.database = QString::fromLocal8Bit(argv[3]);
    const QString name = QString::fromLocal8Bit(argv[4]);
    const int count = std::atoi(argv[5]);
    const QString goFile = QString::fromLocal8Bit(argv[6]);
    TDataModule1 data;
    if (!data.open(alias)) {
        std::fprintf(stderr, "%s\n", qPrintable(data.lastError()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (int waited = 0; !QFileInfo::exists(goFile); ++waited) {
        if (waited == 60000) {
            std::fprintf(stderr, "no go file\n");
            return 1;
        }
        QThread::msleep(1);
    }
    for (int i = 0; i < count; ++i) {
        StoredNote note = expectedNote(i + 1);
        note.bolla = QStringLiteral("%1-%2").arg(name).arg(i);
        const bool stored = i % 2 == 0
                                ? data.storeNewNote(note)
                                : data.storeLotNote(note, {LotEndStep::Printing, i % 4 == 1, 0});
        if (!stored) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(note.bolla), qPrintable(data.lastError()));
            return 1;
        }
        std::printf("%d\n", note.num);
        std::fflush(stdout);
    }
    return 0;
}
