#include "ProgramCommandLine.h"

#include "FileSettingsStore.h"
#include "MachineSettings.h"
#include "ProgramCommands.h"
#include "databaseacc.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

    const SettingsOutcome settings = loadSettings(machineSettings(), defaultSettingsStore());
    if (!settings.ok()) {
        err << settings.error << '\n';
        return 1;
    }
    TDataModule1 data;
    if (!data.openUserDatabase()) {
        err << data.lastError() << '\n';
        return 1;
    }
    if (parser.isSet(import) &&
        !importProgramsCommand(data, parser.value(import), machineSettings().xmoltiply, out, err))
        return 1;
    if (parser.isSet(choose) && !chooseProgramCommand(data, parser.value(choose), out, err))
        return 1;
    return 0;
}
