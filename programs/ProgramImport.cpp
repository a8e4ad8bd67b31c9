/*
 * Turns the programs read from a file into a plan against the archive, renders that plan for the
 * operator, and stores it. planImport looks up each code in the archive once, so the plan shows
 * the archive as it was at that moment. storePlan joins the added programs and then the replaced
 * ones into one list, which goes to storePrograms in a single call.
 */
#include "ProgramImport.h"

#include "ProgramStore.h"

#include <QCoreApplication>

// The context of the import's texts.
class ProgramImport {
    Q_DECLARE_TR_FUNCTIONS(ProgramImport)
};

namespace {

QString programLine(const QString& code, const QString& description) {
    return code + QStringLiteral("  ") + description;
}

} // namespace

// A code missing from the archive goes to added. A code found there goes to replaced, together
// with the archived description, so the operator sees the old name beside the new one. Two entries
// with the same code are each planned on their own.
ImportPlan planImport(TDataModule1& data, const QVector<ProgramRecord>& programs) {
    ImportPlan plan;
    for (const ProgramRecord& program : programs) {
        if (const std::optional<ProgramRecord> archived = findProgram(data, program.code))
            plan.replaced.push_back({program, archived->description});
        else
            plan.added.push_back(program);
    }
    return plan;
}

QString describePlan(const ImportPlan& plan) {
    QStringList lines;
    if (!plan.added.isEmpty()) {
        lines << ProgramImport::tr("Aggiunti:");
        for (const ProgramRecord& program : plan.added)
            lines << programLine(program.code, program.description);
    }
    if (!plan.replaced.isEmpty()) {
        lines << ProgramImport::tr("Sostituiti:");
        for (const ImportPlan::Replaced& replaced : plan.replaced)
            lines << programLine(replaced.program.code, replaced.archivedDescription) +
                         ProgramImport::tr(" (ora: %1)").arg(replaced.program.description);
    }
    // An empty plan gives empty text; each heading appears only when its list has entries.
    return lines.join(u'\n');
}

QString storePlan(TDataModule1& data, const ImportPlan& plan) {
    QVector<ProgramRecord> programs = plan.added;
    for (const ImportPlan::Replaced& replaced : plan.replaced)
        programs.push_back(replaced.program);
    return storePrograms(data, programs);
}
