/*
 * Writes the archive's notes into a day's export file. currentExportTarget supplies the folder,
 * today and the decimal separator. exportNotes checks the folder, reads the notes, joins one
 * exportLine per note and replaces the file. wholeDays turns picked days into a time range. Every
 * failure comes back as operator-worded text in ExportResult.
 */
#include "NoteExport.h"

#include "ExportFile.h"
#include "ExportLine.h"
#include "FolderSetting.h"
#include "MachineSettings.h"
#include "RegionalFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context of this file's texts in the language modules.
struct NoteExport {
    Q_DECLARE_TR_FUNCTIONS(NoteExport)
};

} // namespace

ExportTarget currentExportTarget() {
    return {settingFolder(machineSettings().direxp), QDate::currentDate(), systemDecimalPoint()};
}

ExportResult exportNotes(TDataModule1& data, const QDateTime& from, const QDateTime& to,
                         const ExportTarget& target) {
    ExportResult result;
    // The path is filled before any check, so a failed result still carries it.
    result.path = QDir(target.folder).filePath(exportFileName(target.day));
    // An empty folder would make filePath a bare name relative to the working folder, so it is
    // refused like a missing one.
    if (target.folder.isEmpty() || !QFileInfo(target.folder).isDir()) {
        result.error =
            NoteExport::tr("La cartella di esportazione %1 non esiste: nessun file è stato scritto")
                .arg(target.folder);
        return result;
    }
    // No value means the archive could not be read; an empty vector is a valid empty period and
    // still writes an empty file.
    const std::optional<QVector<NoteView>> notes = data.notesBetween(from, to);
    if (!notes) {
        result.error = NoteExport::tr("Esportazione non eseguita, nessun file è stato scritto: %1")
                           .arg(data.lastError());
        return result;
    }
    QByteArray contents;
    for (const NoteView& note : *notes)
        contents += exportLine(note, target.decimalPoint);
    const QString problem = replaceFile(result.path, contents);
    if (!problem.isEmpty())
        result.error = NoteExport::tr("Esportazione non riuscita: %1").arg(problem);
    else
        result.notes = notes->size();
    return result;
}

DayRange wholeDays(const QDate& first, const QDate& last) {
    // endOfDay is the last millisecond, so a note at any hour of the last day falls inside.
    return {first.startOfDay(), last.endOfDay()};
}
