#pragma once

#include <QObject>

class ProgramActions;
class ProgramExportDialog;
class ProgramHost;
class QWidget;
struct MachineSettings;

// "Esporta…" and "Importa…" of "&Programmi": programs carried to and from a program file
// (ProgramFile.h). The export writes the programs ticked into the file chosen, whole or not at
// all; the import reads a file all or nothing, shows what it would add and replace, and stores
// it in one transaction when the operator says yes.
class ProgramTransfer : public QObject {
    Q_OBJECT
public:
    ProgramTransfer(ProgramHost& host, ProgramActions& actions, MachineSettings& settings,
                    QWidget* parent);

    void exportPrograms();
    void importPrograms();

private:
    ProgramHost& host_;
    ProgramActions& actions_;
    MachineSettings& settings_;
    QWidget* parent_;
    ProgramExportDialog* dialog_;
};
