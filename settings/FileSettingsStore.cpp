/*
 * Keeps the settings tree in one registry-format file. The constructor creates the file's folder.
 * read() parses into a fresh tree, so a failed read leaves the caller's tree untouched. write()
 * first reads the existing file and refuses to replace one it cannot open or parse, then writes
 * the whole file atomically, readable by its owner only. defaultSettingsStore() hands out one
 * shared store at the standard configuration path.
 */
#include "FileSettingsStore.h"

#include "AtomicFile.h"
#include "RegFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Reads the file as it stands; a missing file is an empty tree.
bool readFile(const QString& path, SettingsTree& tree, QString& error) {
    QFile file(path);
    if (!file.exists()) {
        // A missing file is not an error, and the tree stays empty.
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Impossibile leggere le impostazioni \"%1\": %2")
                    .arg(path, file.errorString());
        return false;
    }
    // The message names the file and the line where parsing stopped.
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

FileSettingsStore::FileSettingsStore(QString path)
    : path_(std::move(path)) {
    // A folder that cannot be made is reported by the first write.
    QDir().mkpath(QFileInfo(path_).absolutePath());
}

QString FileSettingsStore::defaultPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("Quarvel/settings.reg"));
}

bool FileSettingsStore::read(SettingsTree& tree, QString& error) const {
    // Parsed into a temporary so the caller's tree changes only on success.
    SettingsTree fromFile;
    if (!readFile(path_, fromFile, error)) {
        return false;
    }
    tree = fromFile;
    return true;
}

bool FileSettingsStore::write(const SettingsTree& tree, QString& error) {
    SettingsTree current;
    // The existing file is read only as a check: one that cannot be read or parsed is left in
    // place rather than overwritten.
    if (!readFile(path_, current, error)) {
        error += QCoreApplication::translate("FileSettingsStore", " (file non sovrascritto)");
        return false;
    }
    const QString problem = writeFileAtomically(path_, formatRegFile(tree), FileReaders::OwnerOnly);
    if (problem.isEmpty())
        return true;
    error = QCoreApplication::translate("FileSettingsStore", "Impostazioni non salvate: %1")
                .arg(problem);
    return false;
}

ISettingsStore& defaultSettingsStore() {
    // Built on the first call, with the path fixed from then on. Every caller shares this one
    // store.
    static FileSettingsStore store(FileSettingsStore::defaultPath());
    return store;
}
