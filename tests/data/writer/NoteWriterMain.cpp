// Stores delivery notes from a first number on, printing each number once its commit has
// returned, until it is killed. The notes' contents follow from their numbers, so a reader can
// tell a whole note from a damaged one.
#include "ExpectedNote.h"
#include "databaseacc.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE-FILE FIRST-NUMBER\n", argv[0]);
        return 2;
    }
    DatabaseAlias alias;
    alias.sqliteFile = QString::fromLocal8Bit(argv[1]);
    TDataModule1 data;
    if (!data.open(alias)) {
        std::fprintf(stderr, "%s\n", qPrintable(data.lastError()));
        return 1;
    }
    for (int num = std::atoi(argv[2]);; ++num) {
        if (!data.storeNote(expectedNote(num))) {
            std::fprintf(stderr, "%s\n", qPrintable(data.lastError()));
            return 1;
        }
        std::printf("%d\n", num);
        std::fflush(stdout);
    }
}
