#include "FileSettingsStore.h"

#include "AtomicFile.h"
#include "RegFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Reads the file as it stands; a missing file is an empty tree.
bool readFile(const QString& path, SettingsTree& tree, QString& error) {
    QFile file(path);
    if (!file.exists()) {
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Impossibile leggere le impostazioni \"%1\": %2")
                    .arg(path, file.errorString());
        return false;
    }
    if (const std::optional<RegParseError> failure = parseRegFile(file.readAll(), tree)) {
        error = QStringLiteral("Impostazioni illeggibili in \"%1\", riga %2: %3")
                    .arg(path)
                    .arg(failure->line)
                    .arg(failure->what);
        return false;
    }
    return true;
}

} // namespace

QString FileSettingsStore::defaultPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Quarvel/settings.reg"));
}

bool FileSettingsStore::read(SettingsTree& tree, QString& error) const {
    SettingsTree fromFile;
    if (!readFile(path_, fromFile, error)) {
        return false;
    }
    tree = fromFile;
    return true;
}

bool FileSettingsStore::write(const SettingsTree& tree, QString& error) {
    SettingsTree current;
    if (!readFile(path_, current, error)) {
        error += QCoreApplication::translate("FileSettingsStore", " (file non sovrascritto)");
        return false;
    }
    return writeFileAtomically(path_, formatRegFile(tree), error);
}

ISettingsStore& defaultSettingsStore() {
    static FileSettingsStore store(FileSettingsStore::defaultPath());
    return store;
}
