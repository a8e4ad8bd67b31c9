/*
 * Puts the delivery-note and producer commands into the running main window. RunNoteHost lets
 * those actions reach the window's data and message boxes. wireNotes creates the actions with the
 * window as parent, binds the lot fields, serves the menu entries and F3, and installs three run
 * hooks. It finds the fields and entries by object name, so the central widget's lot fields and
 * the menu bar must already exist.
 */
#include "NotesWiring.h"

#include "MenuEntries.h"

#include "FunctionKeys.h"
#include "MachineSettings.h"
#include "NoteActions.h"
#include "NoteHost.h"
#include "OperatorBoxes.h"
#include "ProducerActions.h"
#include "kl2dat.h"
#include "kl2main.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Parented to the window, so it is destroyed with it. Each call is forwarded to the window's data
// module or its operator boxes.
class RunNoteHost final : public QObject, public NoteHost {
public:
    explicit RunNoteHost(TMain& window)
        : QObject(&window)
        , window_(window) {}

    TDataModule1& data() override { return window_.data(); }
    void information(const QString& text) override { window_.boxes().information(text); }
    void error(const QString& text) override { window_.boxes().error(text); }
    bool question(const QString& text) override { return window_.boxes().question(text); }

private:
    TMain& window_;
};

// Searches the central widget by object name; the result is null if no such line edit exists.
QLineEdit* lotField(TMain& window, const char* name) {
    return window.centralWidget()->findChild<QLineEdit*>(QLatin1String(name));
}

} // namespace

void wireNotes(TMain& window) {
    // Every object made here has the window as parent, so none needs to be deleted by hand.
    auto* host = new RunNoteHost(window);
    auto* producers = new ProducerActions(*host, &window);
    // producers is created first because NoteActions holds a reference to it.
    auto* notes = new NoteActions(*host, machineSettings(), *producers, &window);
    // Depends on LotPanel's numBolla and totPartita being in the central widget.
    notes->lotData().bindMainFields(lotField(window, "numBolla"), lotField(window, "totPartita"));

    serveMenuEntry(window, "NuovaBolla", notes, &NoteActions::newNote);
    serveMenuEntry(window, "ModificaBolla", notes, &NoteActions::editNote);
    serveMenuEntry(window, "CancellaBolla", notes, &NoteActions::deleteNote);
    serveMenuEntry(window, "AzzeramentoBolle", notes, &NoteActions::clearArchive);
    serveMenuEntry(window, "DatiBolla", notes, &NoteActions::editLotData);
    // "Stampa" of "Bolle" is served by the reports (ReportsWiring), through chooseNoteToPrint.
    addFunctionKey(window, Qt::Key_F3, false, [notes] { notes->editLotData(); });

    serveMenuEntry(window, "NuovoProduttore", producers, &ProducerActions::newProducer);
    serveMenuEntry(window, "ModificaProduttore", producers, &ProducerActions::editProducer);
    serveMenuEntry(window, "CancellaProduttore", producers, &ProducerActions::deleteProducer);
    serveMenuEntry(window, "StampaProduttori", producers, &ProducerActions::viewProducers);

    // The lambdas capture the raw notes pointer, which stays valid as long as the window that owns
    // it.
    RunHooks& hooks = window.hooks();
    hooks.clearLotData = [notes] { notes->clearLotData(); };
    hooks.loadLists = [notes] { notes->restoreProducer(); };
    hooks.pendingProducer = [notes] { return notes->pendingProducer(); };
}
