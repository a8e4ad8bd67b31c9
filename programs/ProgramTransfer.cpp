/*
 * Runs the export and import of program files. The export re-reads the codes ticked in the export
 * dialog from the archive, asks for a path and hands the records to writeProgramFile. The import
 * reads a file, plans it against the archive, asks the operator and stores it. When the program
 * the controller reports is among those replaced, the import refreshes the display and downloads
 * that program again. Both directions convert weights with the current xmoltiply setting.
 */
#include "ProgramTransfer.h"

#include "MachineSettings.h"
#include "ProgramActions.h"
#include "ProgramExportDialog.h"
#include "ProgramFile.h"
#include "ProgramHost.h"
#include "ProgramImport.h"
#include "databaseacc.h"

#include <QFileDialog>
#include <algorithm>

namespace {

// Uses Qt's own dialog instead of the platform one, and adds the program suffix when the name has
// none. Returns empty text when the operator cancels or picks no file.
QString chosenFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QLatin1String(kProgramFileSuffix));
    dialog.setNameFilters({ProgramTransfer::tr("Programmi Orv (*.%1)").arg(kProgramFileSuffix),
                           ProgramTransfer::tr("Tutti i file (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

ProgramTransfer::ProgramTransfer(ProgramHost& host, ProgramActions& actions,
                                 MachineSettings& settings, QWidget* parent)
    : QObject(parent)
    , host_(host)
    , actions_(actions)
    , settings_(settings)
    , parent_(parent)
    , dialog_(new ProgramExportDialog(parent)) {}

void ProgramTransfer::exportPrograms() {
    const QVector<ProgramEntry> entries = programList(host_.data());
    if (entries.isEmpty()) {
        host_.error(tr("Nessun programma da esportare."));
        return;
    }
    dialog_->setPrograms(entries);
    if (dialog_->exec() != QDialog::Accepted)
        return;
    QVector<ProgramRecord> programs;
    // Every ticked code is read again from the archive. If one can no longer be read, the export
    // stops before the file dialog opens, so no file is written.
    for (const QString& code : dialog_->chosenCodes()) {
        const std::optional<ProgramRecord> program = findProgram(host_.data(), code);
        if (!program) {
            host_.error(tr("Il programma %1 non si legge dall'archivio: nessun file scritto.\n%2")
                            .arg(code, host_.data().lastError()));
            return;
        }
        programs << *program;
    }
    QFileDialog dialog(parent_, tr("Esporta programmi"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString path = chosenFile(dialog);
    if (path.isEmpty())
        return;
    const QString problem = writeProgramFile(path, programs, settings_.xmoltiply);
    if (!problem.isEmpty())
        host_.error(
            tr("Programmi non esportati: il file di prima resta com'era.\n%1").arg(problem));
}

void ProgramTransfer::importPrograms() {
    QFileDialog dialog(parent_, tr("Importa programmi"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path = chosenFile(dialog);
    if (path.isEmpty())
        return;
    const ProgramFileReading reading = readProgramFileAt(path, settings_.xmoltiply);
    if (!reading.problem.isEmpty()) {
        host_.error(tr("Nessun programma importato.\n%1").arg(reading.problem));
        return;
    }
    const ImportPlan plan = planImport(host_.data(), reading.programs);
    const QString question = plan.replaced.isEmpty()
                                 ? tr("Importare questi programmi?\n\n%1")
                                 : tr("Importare questi programmi? I programmi sostituiti "
                                      "vanno persi.\n\n%1");
    if (!host_.question(question.arg(describePlan(plan))))
        return;
    const QString problem = storePlan(host_.data(), plan);
    if (!problem.isEmpty()) {
        host_.error(tr("Nessun programma importato.\n%1").arg(problem));
        return;
    }
    // The two are compared as numbers, not text: programNumber turns a replaced code "05" into 5,
    // the form in which currentProgram reports the program in use.
    const int inUse = host_.currentProgram();
    const bool inUseReplaced =
        std::any_of(plan.replaced.cbegin(), plan.replaced.cend(), [inUse](const auto& replaced) {
            return programNumber(replaced.program.code) == inUse;
        });
    if (!inUseReplaced)
        return;
    // As after an edit of the program in use: the screen shows it and the controller gets it.
    actions_.refreshDisplay();
    const QString sent = actions_.download(inUse);
    if (!sent.isEmpty())
        host_.error(sent);
}
