/*
 * Builds the two file dialogs for saving to and restoring from a USB stick. Both are forced to
 * Qt's own dialog and open on the removable media folder. backupFileDialogs hands them out as
 * functions that a caller can swap.
 */
#include "BackupFileDialogs.h"

#include "SettingsBackup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("BackupFileDialogs", source);
}

QString chosenFile(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(removableMediaFolder());
    // Cancel, or an accept with nothing selected, gives an empty text, which the backup and
    // restore functions read as a cancelled dialog.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString chooseBackupFile(QWidget* parent) {
    QFileDialog dialog(
        parent, text(QT_TRANSLATE_NOOP("BackupFileDialogs",
                                       "Selezionare un file nella Directory dove salvare i dati")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The backup always goes to "orvinst": the name typed only picks the folder.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name is preset so the technician can accept at once; its value does not matter, since only
    // its folder is used.
    dialog.selectFile(QStringLiteral("a"));
    return chosenFile(dialog);
}

QString chooseRestoreFile(QWidget* parent) {
    QFileDialog dialog(
        parent, text(QT_TRANSLATE_NOOP("BackupFileDialogs", "apriil file di configurazione")));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The backup itself has no extension: every file is offered besides the ".ini" ones.
    dialog.setNameFilters({text(QT_TRANSLATE_NOOP("BackupFileDialogs", "Configurazione (*.ini)")),
                           text(QT_TRANSLATE_NOOP("BackupFileDialogs", "Tutti i file (*)"))});
    // The last filter is the one for all files, so the extensionless "orvinst" is listed from the
    // start.
    dialog.selectNameFilter(dialog.nameFilters().constLast());
    dialog.selectFile(QLatin1String(kBackupFileName));
    return chosenFile(dialog);
}

} // namespace

BackupFileDialogs backupFileDialogs() {
    return {chooseBackupFile, chooseRestoreFile};
}

QString removableMediaFolder() {
    // An unset or empty USER skips both media roots. With USER "tech", /media/tech is tried before
    // /run/media/tech.
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty()) {
        for (const char* root : {"/media/", "/run/media/"}) {
            const QString folder = QLatin1String(root) + user;
            if (QFileInfo(folder).isDir())
                return folder;
        }
    }
    return QDir::homePath();
}
