#pragma once

#include <QString>
#include <functional>

class QWidget;

// The file dialogs of "&Salva su Penna USB" and "&Ripristina da Penna USB". They are Qt's own
// dialogs (never the desktop's), so a test drives them like any window. Each returns the chosen
// file, or an empty text when the technician cancels.
struct BackupFileDialogs {
    std::function<QString(QWidget* parent)> chooseBackupFile;
    std::function<QString(QWidget* parent)> chooseRestoreFile;
};

BackupFileDialogs backupFileDialogs();

// Where both dialogs open: the first folder of removable media that exists (/media/<user>, then
// /run/media/<user>), else the home folder.
QString removableMediaFolder();
