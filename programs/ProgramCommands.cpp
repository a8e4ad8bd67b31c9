/*
 * Runs the program commands of the command line: it reads and checks a program file, stores its
 * programs, and picks the program the next run loads, writing success to out and each refusal to
 * err. The caller reads the file first with programsToImport and only then stores it with
 * importProgramsCommand. The choice checks, choiceIsACode then choiceIsThere, test the code's form
 * before looking it up. chooseProgramCommand runs both checks against the archive alone and then
 * rewrites the kept current state.
 */
#include "ProgramCommands.h"

#include "ProgramFile.h"
#include "ProgramImport.h"
#include "ProgramStore.h"
#include "databaseacc.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>

// The context of the commands' texts.
class ProgramCommands {
    Q_DECLARE_TR_FUNCTIONS(ProgramCommands)
};

namespace {

void refuseImport(const QString& path, const QString& problem, QTextStream& err) {
    err << ProgramCommands::tr("Nessun programma importato da %1.").arg(path) << '\n'
        << problem << '\n';
}

void refuseChoice(const QString& code, const QString& reason, QTextStream& err) {
    err << ProgramCommands::tr("Il programma %1 non viene scelto: %2").arg(code, reason) << '\n';
}

} // namespace

// A non-empty problem means the file is refused. Programs are handed on only when it is empty, so
// a refused file reaches no archive.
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
    // The plan is worked out from the archive as it is now. storePlan returns an empty text on
    // success, and only then is anything written to out.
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

bool choiceIsACode(const QString& code, QTextStream& err) {
    // Written exactly as the file and the archive write it, so that "1", "+1" or "001" are not
    // taken for 01 here when the file refuses them.
    if (storedCode(code) == code)
        return true;
    refuseChoice(code,
                 ProgramCommands::tr("non è un codice di due cifre da 01 a %1")
                     .arg(programCode(kHighestProgramNumber)),
                 err);
    return false;
}

bool choiceIsThere(TDataModule1* archive, const QString& code,
                   const QVector<ProgramRecord>& imported, QTextStream& err) {
    // The code is compared exactly with the codes of the file's records. With a null archive, only
    // the file can hold it.
    const bool inFile = std::any_of(imported.cbegin(), imported.cend(),
                                    [&](const ProgramRecord& p) { return p.code == code; });
    if (inFile || (archive && findProgram(*archive, code)))
        return true;
    // When the archive has a non-empty lastError, that error is reported in place of the plain
    // "not in the archive" reason.
    refuseChoice(code,
                 archive && !archive->lastError().isEmpty()
                     ? archive->lastError()
                     : ProgramCommands::tr("non è nell'archivio programmi"),
                 err);
    return false;
}

bool chooseProgramCommand(TDataModule1& data, const QString& code, QTextStream& out,
                          QTextStream& err) {
    // The import list is empty here, so only the archive can hold the chosen program.
    if (!choiceIsACode(code, err) || !choiceIsThere(&data, code, {}, err))
        return false;
    // If no current state is found, a default CurrentState is stored with only the program set. A
    // found state keeps all its other fields.
    CurrentState kept;
    const CurrentStateRead previous = data.loadCurrentState();
    if (previous.lookup == StateLookup::Found)
        kept = previous.state;
    kept.program = programNumber(code);
    if (!data.saveCurrentState(kept)) {
        refuseChoice(code, data.lastError(), err);
        return false;
    }
    out << ProgramCommands::tr("Programma in uso alla prossima partenza: %1").arg(code) << '\n';
    return true;
}
