#include "ArchiveMaintenance.h"

#include "NoteHost.h"
#include "databaseacc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ArchiveMaintenance", text);
}

} // namespace

void clearArchive(NoteHost& host, const QString& folder) {
    if (!QFileInfo::exists(QDir(folder).filePath(QLatin1String(kArchiveMarker)))) {
        host.information(tr("Cancellazione non possibile, Bolla precedente in corso."));
        return;
    }
    if (!host.question(tr("Cancellare archivio Bolle? non sarà possibile recuperarlo.")))
        return;
    if (!host.data().deleteAllRows(TableId::Bolle)) {
        host.error(host.data().lastError());
        return;
    }
    host.information(tr("Archivio Bolle cancellato!"));
}
