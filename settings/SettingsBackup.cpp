#include "SettingsBackup.h"

#include "AtomicFile.h"
#include "NumberText.h"
#include "SecretSettings.h"
#include "SettingCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

constexpr char kStringPrefix[] = "String(";
constexpr char kIntegerPrefix[] = "Integer(";
constexpr char kNameEnd[] = ")=";
// The section holds a few hundred values, some kilobytes; a larger file is not a backup, and read
// whole (a device that never ends, a stick's 100 MB file) it would hold the window or the memory.
constexpr qint64 kMostBackupBytes = 1024 * 1024;

QString text(const char* source) {
    return QCoreApplication::translate("SettingsBackup", source);
}

MenuOutcome shown(MenuOutcome::Box box, const QString& message, bool applyNeeded = false) {
    return {box, message, applyNeeded};
}

MenuOutcome fileError(const QFileDevice& file) {
    return shown(MenuOutcome::Box::Error, file.fileName() + ": " + file.errorString());
}

MenuOutcome noMedium() {
    return shown(MenuOutcome::Box::Error,
                 text(QT_TRANSLATE_NOOP("SettingsBackup",
                                        "Dischetto sul floppy non presente o non leggibile!")));
}

// A stick whose folder is gone (unplugged, or a name mistyped in the dialog) must not look like a
// backup or restore that went well.
MenuOutcome missingFolder(const QString& folder, const char* consequence) {
    return shown(MenuOutcome::Box::Error,
                 text(QT_TRANSLATE_NOOP("SettingsBackup", "La cartella \"%1\" non esiste: %2"))
                     .arg(QDir::toNativeSeparators(folder), text(consequence)));
}

// The bytes 0x80 to 0x9F of Windows-1252; the rest of it is Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Backups written here are UTF-8; those of the old PC hold the registry's bytes in Windows-1252.
QString backupFileText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError()) {
        return decoded;
    }
    decoded.clear();
    decoded.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        decoded += code >= 0x80 && code < 0xA0 ? QChar(kWindows1252High[code - 0x80])
                                               : QChar(char16_t(code));
    }
    return decoded;
}

bool holdsLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A value whose line would not read back as itself: a line break would split it, and what follows
// the break (a forged "String(password_inst)=" line, say) would be restored as a value of its
// own; a name holding ")=" would end early. Empty when every value can be written.
QString unwritableValue(const SettingsSection* orv) {
    if (orv == nullptr) {
        return {};
    }
    for (const NamedValue& entry : orv->values()) {
        if (isSecretSetting(entry.name)) {
            continue;
        }
        if (holdsLineBreak(entry.name) || entry.name.contains(QLatin1String(kNameEnd)) ||
            (!entry.value.isInteger() && holdsLineBreak(entry.value.text()))) {
            return entry.name;
        }
    }
    return {};
}

QByteArray backupText(const SettingsSection* orv) {
    QByteArray out;
    if (orv == nullptr) {
        return out;
    }
    for (const NamedValue& entry : orv->values()) {
        // A restore keeps the machine's own password and token, and a stick is no place for them,
        // hashed or (a password on a machine upgraded from the old program) in clear.
        if (isSecretSetting(entry.name)) {
            continue;
        }
        const char* prefix = entry.value.isInteger() ? kIntegerPrefix : kStringPrefix;
        out += prefix + entry.name.toUtf8() + kNameEnd + entry.value.text().toUtf8() + "\r\n";
    }
    return out;
}

struct BackupLine {
    QString name;
    QString value;
    bool integer = false;
};

// The value a line carries, or nothing for a line the restore skips.
std::optional<BackupLine> readLine(const QString& line) {
    BackupLine parsed;
    int prefixAt = line.indexOf(QLatin1String(kStringPrefix));
    int nameAt = prefixAt + int(sizeof(kStringPrefix)) - 1;
    if (prefixAt < 0) {
        prefixAt = line.indexOf(QLatin1String(kIntegerPrefix));
        nameAt = prefixAt + int(sizeof(kIntegerPrefix)) - 1;
        parsed.integer = true;
    }
    const int nameEnd = prefixAt < 0 ? -1 : line.indexOf(QLatin1String(kNameEnd), nameAt);
    if (nameEnd < 0) {
        return std::nullopt;
    }
    parsed.name = line.mid(nameAt, nameEnd - nameAt);
    parsed.value = line.mid(nameEnd + int(sizeof(kNameEnd)) - 1);
    return parsed;
}

// The value an "Integer(" line stands for is a whole number; nothing when it is not.
std::optional<SettingValue> restoredValue(const BackupLine& line) {
    if (!line.integer) {
        return SettingValue::fromText(line.value);
    }
    if (const auto number = strictInt(line.value.toStdString())) {
        return SettingValue::fromInteger(*number);
    }
    return std::nullopt;
}

// Why the restore refuses a line, empty when it takes it: a value that loading would refuse, or a
// carriage return inside the line, which a backup could not write back.
QString lineProblem(const BackupLine& line, const std::optional<SettingValue>& value) {
    if (holdsLineBreak(line.name) || holdsLineBreak(line.value)) {
        return text(QT_TRANSLATE_NOOP("SettingsBackup",
                                      "contiene un a capo e non si potrebbe salvare di nuovo"));
    }
    if (!value) {
        return text(QT_TRANSLATE_NOOP("SettingsBackup", "\"%1\" non è un numero intero valido"))
            .arg(line.value);
    }
    return refusedOrvValue(line.name, *value);
}

MenuOutcome refusedLine(const QString& file, int lineNumber, const QString& line,
                        const QString& problem) {
    return shown(MenuOutcome::Box::Error,
                 text(QT_TRANSLATE_NOOP("SettingsBackup",
                                        "Ripristino non eseguito, nessuna impostazione cambiata.\n"
                                        "\"%1\", riga %2: %3\n%4"))
                     .arg(QDir::toNativeSeparators(file))
                     .arg(lineNumber)
                     .arg(line, problem));
}

} // namespace

MenuOutcome backupSettings(const ISettingsStore& store, const QString& chosenFile) {
    if (chosenFile.isEmpty()) {
        return noMedium();
    }
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        return missingFolder(folder, QT_TRANSLATE_NOOP("SettingsBackup", "nessun file scritto."));
    }
    SettingsTree tree;
    QString error;
    if (!store.read(tree, error)) {
        return shown(MenuOutcome::Box::Error, error);
    }
    const SettingsSection* orv = tree.section(QLatin1String(kSectionOrv));
    const QString unwritable = unwritableValue(orv);
    if (!unwritable.isEmpty()) {
        return shown(MenuOutcome::Box::Error,
                     text(QT_TRANSLATE_NOOP("SettingsBackup",
                                            "Salvataggio non eseguito, nessun file scritto: "
                                            "l'impostazione \"%1\" contiene un a capo (o "
                                            "\")=\" nel nome) e non si potrebbe ripristinare."))
                         .arg(unwritable));
    }
    // Owner only, as the store it copies.
    const QString problem =
        writeFileAtomically(QDir(folder).filePath(QLatin1String(kBackupFileName)), backupText(orv),
                            FileReaders::OwnerOnly);
    if (!problem.isEmpty()) {
        return shown(
            MenuOutcome::Box::Error,
            text(QT_TRANSLATE_NOOP("SettingsBackup", "Salvataggio non eseguito: %1")).arg(problem));
    }
    return shown(MenuOutcome::Box::Information,
                 text(QT_TRANSLATE_NOOP("SettingsBackup", "Salvataggio effettuato!")));
}

MenuOutcome restoreSettings(ISettingsStore& store, const QString& chosenFile) {
    if (chosenFile.isEmpty()) {
        return noMedium();
    }
    const QFileInfo info(chosenFile);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        return missingFolder(
            info.absolutePath(),
            QT_TRANSLATE_NOOP("SettingsBackup", "nessuna impostazione ripristinata."));
    }
    QFile file(chosenFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return fileError(file);
    }
    SettingsTree tree;
    QString error;
    if (!store.read(tree, error)) {
        return shown(MenuOutcome::Box::Error, error);
    }
    if (tree.section(QLatin1String(kSectionOrv)) == nullptr) {
        return {};
    }
    SettingsSection& orv = tree.writableSection(QLatin1String(kSectionOrv));
    // The whole file is checked before anything is stored: a value that loading would refuse
    // would leave the controller unconfigured, and half a restore is a machine nobody set up.
    const QByteArray bytes = file.read(kMostBackupBytes + 1);
    // A stick pulled out while it is read: part of a file is no backup.
    if (file.error() != QFileDevice::NoError) {
        return fileError(file);
    }
    if (bytes.size() > kMostBackupBytes) {
        return shown(MenuOutcome::Box::Error,
                     text(QT_TRANSLATE_NOOP("SettingsBackup",
                                            "Ripristino non eseguito, nessuna impostazione "
                                            "cambiata.\n\"%1\" è più grande di %2 byte: non è "
                                            "un salvataggio delle impostazioni."))
                         .arg(QDir::toNativeSeparators(chosenFile))
                         .arg(kMostBackupBytes));
    }
    const QStringList lines = backupFileText(bytes).split(u'\n');
    int written = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const std::optional<BackupLine> parsed = readLine(line);
        // A file from a stick must not choose the password that opens the service menus, nor the
        // token that opens the web view.
        if (!parsed || isSecretSetting(parsed->name)) {
            continue;
        }
        const std::optional<SettingValue> value = restoredValue(*parsed);
        const QString problem = lineProblem(*parsed, value);
        if (!problem.isEmpty()) {
            return refusedLine(chosenFile, i + 1, line, problem);
        }
        orv.set(parsed->name, *value);
        ++written;
    }
    if (written == 0) {
        return {};
    }
    if (!store.write(tree, error)) {
        return shown(MenuOutcome::Box::Error, error);
    }
    return shown(MenuOutcome::Box::Information,
                 text(QT_TRANSLATE_NOOP("SettingsBackup", "Ripristino effettuato!")), true);
}
