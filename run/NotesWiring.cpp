#include "NotesWiring.h"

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

template <class Actions>
void serve(TMain& window, const char* name, Actions* actions, void (Actions::*action)()) {
    auto* entry = window.findChild<QAction*>(QLatin1String(name));
    entry->setEnabled(true);
    QObject::connect(entry, &QAction::triggered, actions, action);
}

QLineEdit* lotField(TMain& window, const char* name) {
    return window.centralWidget()->findChild<QLineEdit*>(QLatin1String(name));
}

} // namespace

void wireNotes(TMain& window) {
    auto* host = new RunNoteHost(window);
    auto* producers = new ProducerActions(*host, &window);
    auto* notes = new NoteActions(*host, machineSettings(), *producers, &window);
    notes->lotData().bindMainFields(lotField(window, "numBolla"), lotField(window, "totPartita"));

    serve(window, "NuovaBolla", notes, &NoteActions::newNote);
    serve(window, "ModificaBolla", notes, &NoteActions::editNote);
    serve(window, "CancellaBolla", notes, &NoteActions::deleteNote);
    serve(window, "AzzeramentoBolle", notes, &NoteActions::clearArchive);
    serve(window, "DatiBolla", notes, &NoteActions::editLotData);
    // "Stampa" of "Bolle" is served by the reports (ReportsWiring), through chooseNoteToPrint.
    addFunctionKey(window, Qt::Key_F3, false, [notes] { notes->editLotData(); });

    serve(window, "NuovoProduttore", producers, &ProducerActions::newProducer);
    serve(window, "ModificaProduttore", producers, &ProducerActions::editProducer);
    serve(window, "CancellaProduttore", producers, &ProducerActions::deleteProducer);
    serve(window, "StampaProduttori", producers, &ProducerActions::viewProducers);

    RunHooks& hooks = window.hooks();
    hooks.clearLotData = [notes] { notes->clearLotData(); };
    hooks.loadLists = [notes] { notes->restoreProducer(); };
    hooks.pendingProducer = [notes] { return notes->pendingProducer(); };
}
