#include "ProgramCommandLine.h"

#include "DatabaseAlias.h"
#include "FileSettingsStore.h"
#include "MachineSettings.h"
#include "ProgramCommands.h"
#include "RunLock.h"
#include "databaseacc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kImport[] = "--import-programs";
constexpr char kChoose[] = "--choose-program";

bool given(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kImport, std::strlen(kImport)) == 0 ||
            std::strncmp(argv[i], kChoose, std::strlen(kChoose)) == 0)
            return true;
    }
    return false;
}

// The settings of a machine where none were ever stored. Reading the file store makes its folder,
// and a refused import must leave such a machine as it found it.
class NoStoredSettings : public ISettingsStore {
public:
    bool read(SettingsTree& tree, QString&) const override {
        tree = {};
        return true;
    }
    // The commands store no setting.
    bool write(const SettingsTree&, QString&) override { return false; }
};

SettingsOutcome loadUserSettings() {
    if (QFileInfo::exists(FileSettingsStore::defaultPath()))
        return loadSettings(machineSettings(), defaultSettingsStore());
    return loadSettings(machineSettings(), NoStoredSettings());
}

// Whether there is an archive to open. Opening an embedded archive that is not there makes it; a
// server's, or an alias that cannot be read, is left for opening to answer.
bool archiveExists() {
    const AliasResolution resolution = resolveUserAlias();
    return !resolution.error.isEmpty() || resolution.alias.engine != DatabaseEngine::Sqlite ||
           QFileInfo::exists(resolution.alias.sqliteFile);
}

} // namespace

std::optional<int> runProgramCommands(int argc, char* argv[]) {
    if (!given(argc, argv))
        return std::nullopt;
    // No display is needed: a first-run script calls this on a machine not yet set up.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvessa"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    const QCommandLineOption import(QLatin1String(kImport + 2),
                                    QStringLiteral("Imports a program file."),
                                    QStringLiteral("file"));
    const QCommandLineOption choose(QLatin1String(kChoose + 2),
                                    QStringLiteral("Makes the program the one the next run loads."),
                                    QStringLiteral("code"));
    parser.addOptions({import, choose});
    // A second file or code would be dropped without a word, and an import given with another
    // option (--version) must not end in success without having run: both are refused.
    QStringList unexpected;
    if (parser.parse(QCoreApplication::arguments())) {
        unexpected = parser.positionalArguments();
        for (const QCommandLineOption* option : {&import, &choose}) {
            if (parser.values(*option).size() > 1)
                unexpected << QLatin1String("--") + option->names().constFirst();
        }
    }
    if (!parser.errorText().isEmpty() || !unexpected.isEmpty()) {
        err << (parser.errorText().isEmpty()
                    ? QCoreApplication::translate("ProgramCommandLine",
                                                  "Parametro non previsto: %1")
                          .arg(unexpected.join(u' '))
                    : parser.errorText())
            << '\n';
        return 1;
    }

    const QString code = parser.value(choose);
    if (parser.isSet(choose) && !choiceIsACode(code, err))
        return 1;
    const SettingsOutcome settings = loadUserSettings();
    if (!settings.ok()) {
        err << settings.error << '\n';
        return 1;
    }
    // The file is read and checked whole before anything is made: a refused file leaves no
    // archive, lock or folder behind.
    std::optional<QVector<ProgramRecord>> programs;
    if (parser.isSet(import)) {
        programs = programsToImport(parser.value(import), machineSettings().xmoltiply, err);
        if (!programs)
            return 1;
    }
    // A choice that the archive cannot hold is refused before the lock and the archive are made.
    if (parser.isSet(choose) && !archiveExists() &&
        !choiceIsThere(nullptr, code, programs.value_or(QVector<ProgramRecord>()), err))
        return 1;
    const RunLock running = takeRunLock(RunLockUse::Exclusive);
    if (!running.held()) {
        err << running.problem() << '\n';
        return 1;
    }
    TDataModule1 data;
    if (!data.openUserDatabase()) {
        err << data.lastError() << '\n';
        return 1;
    }
    // Checked before the import, so that an import whose choice is refused stores nothing.
    if (parser.isSet(choose) &&
        !choiceIsThere(&data, code, programs.value_or(QVector<ProgramRecord>()), err))
        return 1;
    if (programs && !importProgramsCommand(data, parser.value(import), *programs, out, err))
        return 1;
    if (parser.isSet(choose) && !chooseProgramCommand(data, code, out, err))
        return 1;
    return 0;
}
