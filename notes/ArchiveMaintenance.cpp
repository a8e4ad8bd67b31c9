/*
 * Empties the note archive table only when the marker file exists and the operator answers Yes.
 * The host tells the operator the outcome at each exit.
 */
#include "ArchiveMaintenance.h"

#include "NoteHost.h"
#include "databaseacc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context of this file's texts in the language modules.
struct ArchiveMaintenance {
    Q_DECLARE_TR_FUNCTIONS(ArchiveMaintenance)
};

} // namespace

void clearArchive(NoteHost& host, const QString& folder) {
    // Without the marker file, nothing is asked or deleted.
    if (!QFileInfo::exists(QDir(folder).filePath(QLatin1String(kArchiveMarker)))) {
        host.information(
            ArchiveMaintenance::tr("Cancellazione non possibile, Bolla precedente in corso."));
        return;
    }
    if (!host.question(
            ArchiveMaintenance::tr("Cancellare archivio Bolle? non sarà possibile recuperarlo.")))
        return;
    // A failed delete shows the database's own error and skips the success message.
    if (!host.data().deleteAllRows(TableId::Bolle)) {
        host.error(host.data().lastError());
        return;
    }
    host.information(ArchiveMaintenance::tr("Archivio Bolle cancellato!"));
}
