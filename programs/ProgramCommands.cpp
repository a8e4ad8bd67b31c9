#include "ProgramCommands.h"

#include "ProgramFile.h"
#include "ProgramImport.h"
#include "ProgramStore.h"
#include "databaseacc.h"

#include <QCoreApplication>
#include <QTextStream>

// The context of the commands' texts.
class ProgramCommands {
    Q_DECLARE_TR_FUNCTIONS(ProgramCommands)
};

namespace {

void refuseImport(const QString& path, const QString& problem, QTextStream& err) {
    err << ProgramCommands::tr("Nessun programma importato da %1.").arg(path) << '\n'
        << problem << '\n';
}

} // namespace

std::optional<QVector<ProgramRecord>> programsToImport(const QString& path, int weightStep,
                                                       QTextStream& err) {
    const ProgramFileReading reading = readProgramFileAt(path, weightStep);
    if (!reading.problem.isEmpty()) {
        refuseImport(path, reading.problem, err);
        return std::nullopt;
    }
    return reading.programs;
}

bool importProgramsCommand(TDataModule1& data, const QString& path,
                           const QVector<ProgramRecord>& programs, QTextStream& out,
                           QTextStream& err) {
    const ImportPlan plan = planImport(data, programs);
    const QString problem = storePlan(data, plan);
    if (!problem.isEmpty()) {
        refuseImport(path, problem, err);
        return false;
    }
    out << ProgramCommands::tr("Programmi importati da %1.").arg(path) << '\n'
        << describePlan(plan) << '\n';
    return true;
}

bool chooseProgramCommand(TDataModule1& data, const QString& code, QTextStream& out,
                          QTextStream& err) {
    const std::optional<QString> stored = storedCode(code);
    if (!stored || !findProgram(data, *stored)) {
        const QString reason = data.lastError().isEmpty()
                                   ? ProgramCommands::tr("non è nell'archivio programmi")
                                   : data.lastError();
        err << ProgramCommands::tr("Il programma %1 non viene scelto: %2").arg(code, reason)
            << '\n';
        return false;
    }
    CurrentState kept;
    const CurrentStateRead previous = data.loadCurrentState();
    if (previous.lookup == StateLookup::Found)
        kept = previous.state;
    kept.program = programNumber(*stored);
    if (!data.saveCurrentState(kept)) {
        err << ProgramCommands::tr("Il programma %1 non viene scelto: %2")
                   .arg(code, data.lastError())
            << '\n';
        return false;
    }
    out << ProgramCommands::tr("Programma in uso alla prossima partenza: %1").arg(*stored) << '\n';
    return true;
}
