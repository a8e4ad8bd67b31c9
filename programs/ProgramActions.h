#pragma once

#include "ProgramStore.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class ProgramDisplay;
class ProgramHost;
class QWidget;
class TListaProgrammi;
class TNewProgram;
class TParProg;
struct MachineSettings;

// What the operator does with programs, and what the run does with them: the menu entries of
// "&Programmi", the change of the program in use (F6), the choice of the program to load (F2),
// the download and the reload of a program, its display on the main screen, and the program
// parameters. The windows are created once, with the parent given.
class ProgramActions : public QObject {
    Q_OBJECT
public:
    ProgramActions(ProgramHost& host, MachineSettings& settings, QWidget* parent);
    ~ProgramActions() override;

    TNewProgram& editor() { return *editor_; }
    TListaProgrammi& list() { return *list_; }
    TParProg& parameters() { return *parameters_; }

    // "&Nuovo", "&Modifica", "&Cancella".
    void newProgram();
    void editProgram();
    void deleteProgram();
    // "&Modifica P/U  (F6)": the program in use, stored under its own code and sent again.
    void editProgramInUse();
    // "Programma  (F2)": the program chosen from the list goes to the controller.
    void selectProgram();
    // Encodes the program with this number for the controller and, when the machine is on,
    // starts sending it. Empty on success; otherwise why nothing is sent.
    QString download(int number);
    // The download of the program kept from the previous run; a refusal goes to the event log.
    bool reload(int number);
    // Shows the program the controller reports on the main screen and in the first panel.
    void refreshDisplay();
    // "&Programma" of "&Installazione": the program parameters; "Salva" stores the settings and
    // reads the totals again.
    void editParameters();

    // The program list dialog, under the caption given (its own when empty, and put back
    // afterwards): the entry chosen, or nothing when the operator cancels.
    std::optional<ProgramEntry> chooseProgram(const QString& caption);

private:
    // Shows the editor until a program is stored or the operator cancels. loadedCode is the
    // program the editor was filled with (empty for a new one): storing under another code
    // that exists asks first. fixedCode keeps the code field as it is.
    void editAndStore(const QString& caption, const QString& loadedCode, bool fixedCode);
    std::optional<QString> storeEdited(const QString& loadedCode);
    int firstFreeNumber();

    ProgramHost& host_;
    MachineSettings& settings_;
    TNewProgram* editor_ = nullptr;
    TListaProgrammi* list_ = nullptr;
    TParProg* parameters_ = nullptr;
    std::unique_ptr<ProgramDisplay> display_;
};
