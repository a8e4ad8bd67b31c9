// Saves the settings file again and again, each time as a new complete version, and prints the
// number of every version once its write has returned. The interrupted-write test kills it at a
// random moment.
#include "FileSettingsStore.h"

#include <cstdio>

namespace {

constexpr int kValuesPerVersion = 400;

SettingsTree version(int number) {
    SettingsTree tree;
    SettingsSection& orv = tree.writableSection(kSectionOrv);
    orv.set("version", SettingValue::fromInteger(number));
    for (int i = 0; i < kValuesPerVersion; ++i) {
        orv.set(QStringLiteral("key%1").arg(i), SettingValue::fromText(QString::number(number)));
    }
    return tree;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
        return 2;
    }
    FileSettingsStore store(QString::fromLocal8Bit(argv[1]));
    for (int number = 1;; ++number) {
        QString error;
        if (!store.write(version(number), error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("%d\n", number);
        std::fflush(stdout);
    }
}
