/*
 * Carries out the program menu's actions on the program archive and the controller through the
 * host: the pick list chooses a stored program, the editor dialog edits it, and storeEdited writes
 * it back once the code is checked and any replacement is confirmed. When the program in use is
 * stored again or a program is selected, download encodes it into the host's program strings and
 * starts the transfer when the controller's state allows it. refreshDisplay draws the program in
 * use on the screen, and editParameters saves the machine settings and collects the totals again.
 */
#include "ProgramActions.h"

#include "MachineSettings.h"
#include "ProgramDisplay.h"
#include "ProgramEncoding.h"
#include "ProgramHost.h"
#include "databaseacc.h"
#include "kl2np.h"
#include "kl2pprog.h"
#include "kl2slprg.h"

#include <QDir>
#include <QSet>

namespace {

// The states in which the machine grades the fruit of a lot or ends it.
constexpr int kFirstLotState = 4;

} // namespace

ProgramActions::ProgramActions(ProgramHost& host, MachineSettings& settings, QWidget* parent)
    : QObject(parent)
    , host_(host)
    , settings_(settings)
    , editor_(new TNewProgram([this](const QString& text) { host_.error(text); }, parent))
    , list_(new TListaProgrammi(parent))
    , parameters_(new TParProg(settings, parent))
    , display_(std::make_unique<ProgramDisplay>(host.screen())) {
    editor_->setWeightStep(settings.xmoltiply);
    connect(parameters_, &TParProg::refreshValueChanged, this,
            [this] { host_.restartTotalsRefresh(); });
}

ProgramActions::~ProgramActions() = default;

std::optional<ProgramEntry> ProgramActions::chooseProgram(const QString& caption) {
    // The archive is read afresh each time, and chosen indexes entries in the same order as the
    // lines.
    const QVector<ProgramEntry> entries = programList(host_.data());
    QStringList lines;
    for (const ProgramEntry& entry : entries)
        lines << entry.line;
    list_->setLines(lines);
    // A caption replaces the title for this showing only; the list's own title comes back
    // afterwards.
    const QString before = list_->windowTitle();
    if (!caption.isEmpty())
        list_->setWindowTitle(caption);
    const bool chosen = list_->exec() == QDialog::Accepted && list_->chosen() >= 0;
    list_->setWindowTitle(before);
    if (!chosen)
        return std::nullopt;
    return entries[list_->chosen()];
}

void ProgramActions::newProgram() {
    editor_->clearProgram();
    // The loaded code is empty, so storing under a number already in the archive always asks
    // before replacing it.
    editAndStore(tr("Modifica programma N. ") + QString::number(firstFreeNumber()), QString(),
                 false);
}

void ProgramActions::editProgram() {
    const std::optional<ProgramEntry> entry = chooseProgram(QString());
    if (!entry)
        return;
    // showProgram takes what loadProgram has just read, as LoadedProgram().
    if (loadProgram(host_.data(), entry->code))
        editor_->showProgram(LoadedProgram());
    editAndStore(tr("Modifica programma N. ") + QString::number(programNumber(entry->code)),
                 entry->code, false);
}

void ProgramActions::deleteProgram() {
    const std::optional<ProgramEntry> entry = chooseProgram(tr(" Cancella Programma "));
    if (!entry)
        return;
    // Compared by number, the form currentProgram holds: the program in use cannot be deleted.
    if (programNumber(entry->code) == host_.currentProgram()) {
        host_.error(tr("Il programma è quello corrente; non è possibile cancellarlo!"));
        return;
    }
    if (!::deleteProgram(host_.data(), entry->code))
        host_.error(host_.data().lastError());
}

void ProgramActions::editProgramInUse() {
    const int number = host_.currentProgram();
    // Below 1 no program is in use, and there is nothing to edit.
    if (number < 1)
        return;
    const QString code = programCode(number);
    if (!loadProgram(host_.data(), code)) {
        host_.error(tr("Il programma %1 non è nell'archivio programmi.").arg(code));
        return;
    }
    editor_->showProgram(LoadedProgram());
    // The code field is locked, so the program goes back under the code in use and is downloaded
    // again once stored.
    editAndStore(tr("Modifica programma N. ") + QString::number(number), code, true);
}

void ProgramActions::editAndStore(const QString& caption, const QString& loadedCode,
                                  bool fixedCode) {
    const QString before = editor_->windowTitle();
    editor_->setWindowTitle(caption);
    editor_->setCodeEditable(!fixedCode);
    std::optional<QString> stored;
    // A program that cannot be stored, or a replacement the operator declines, goes back to
    // the editor with everything typed still there.
    while (!stored && editor_->exec() == QDialog::Accepted)
        stored = storeEdited(loadedCode);
    editor_->setCodeEditable(true);
    editor_->setWindowTitle(before);
    // Only a stored program whose number is the one in use needs the screen and the controller
    // updated: storing 03 while program 3 runs, say.
    if (!stored || programNumber(*stored) != host_.currentProgram())
        return;
    // The program in use changed: the screen shows it and the controller gets it again.
    refreshDisplay();
    const QString problem = download(host_.currentProgram());
    if (!problem.isEmpty())
        host_.error(problem);
}

std::optional<QString> ProgramActions::storeEdited(const QString& loadedCode) {
    EditorReading reading = editor_->readProgram();
    // The code is checked first, then the editor's own problem, then the replacement question;
    // each failure returns nullopt, which reopens the editor.
    const std::optional<QString> code = storedCode(reading.program.code);
    if (!code) {
        host_.error(tr("Il codice del programma deve essere un numero da 01 a %1.")
                        .arg(kHighestProgramNumber));
        return std::nullopt;
    }
    if (!reading.problem.isEmpty()) {
        host_.error(reading.problem);
        return std::nullopt;
    }
    // Asked only when the code differs from the one loaded: program 05 saved as 05 overwrites
    // without asking, while saving it as 07 over an existing 07 asks.
    if (*code != loadedCode && findProgram(host_.data(), *code) &&
        !host_.question(
            tr("Il programma %1 esiste già: vuoi sostituirlo con questo?").arg(*code))) {
        return std::nullopt;
    }
    reading.program.code = *code;
    const QString problem = storeProgram(host_.data(), reading.program);
    if (!problem.isEmpty()) {
        host_.error(problem);
        return std::nullopt;
    }
    // The code as stored goes back into the editor's field.
    editor_->setCode(*code);
    return code;
}

int ProgramActions::firstFreeNumber() {
    QSet<int> taken;
    for (const ProgramEntry& entry : programList(host_.data()))
        taken.insert(programNumber(entry.code));
    int number = 1;
    // With 1, 2 and 4 taken the result is 3; the search stops at kHighestProgramNumber, which is
    // returned even when taken.
    while (taken.contains(number) && number < kHighestProgramNumber)
        ++number;
    return number;
}

void ProgramActions::selectProgram() {
    if (!host_.connected()) {
        host_.error(tr("La centralina è spenta, accenderla per favore!"));
        return;
    }
    const std::optional<ProgramEntry> entry = chooseProgram(tr(" Caricamento Programma "));
    if (!entry)
        return;
    const QString problem = download(programNumber(entry->code));
    if (!problem.isEmpty())
        host_.error(problem);
}

QString ProgramActions::download(int number) {
    const QString code = programCode(number);
    if (number < 1 || !loadProgram(host_.data(), code))
        return tr("Il programma %1 non è nell'archivio programmi: non viene caricato.").arg(code);
    EncodedProgram encoded = encodeProgram(LoadedProgram(), number, settings_.qualitaL);
    if (!encoded.problem.isEmpty())
        return encoded.problem;
    // The strings are replaced even when no transfer starts; with stateDigit at 0 they are only
    // stored.
    host_.programStrings() = std::move(encoded.texts);
    if (host_.stateDigit() > 0)
        host_.startProgramTransfer();
    return {};
}

bool ProgramActions::reload(int number) {
    const QString problem = download(number);
    // Same download, but the failure goes to the host's log instead of the screen, for callers
    // that only need to know whether it succeeded.
    if (!problem.isEmpty())
        host_.log("reload prog (" + std::to_string(number) + "): " + problem.toStdString() +
                  "\r\n");
    return problem.isEmpty();
}

void ProgramActions::refreshDisplay() {
    const int number = host_.currentProgram();
    if (number < 1) {
        display_->showNone();
        host_.clearCalibreTotals();
        host_.showProgramDescription(QString());
        return;
    }
    if (!loadProgram(host_.data(), programCode(number))) {
        // Another program's names and ranges would be taken for those of the one in use.
        display_->clear();
        host_.showProgramDescription(QString());
        return;
    }
    host_.showProgramDescription(LoadedProgram().description);
    // show gets xmoltiply, the same setting the editor takes as its weight step.
    display_->show(LoadedProgram(), settings_.xmoltiply);
}

void ProgramActions::editParameters() {
    // A lot counts as in progress only while the controller is connected and its state digit is 4
    // or more.
    const bool lotInProgress = host_.connected() && host_.stateDigit() >= kFirstLotState;
    if (!parameters_->edit(lotInProgress))
        return;
    const SettingsOutcome saved =
        saveSettings(settings_, host_.settingsStore(), QDir::currentPath());
    if (!saved.ok())
        host_.error(saved.error);
    // Applied whether or not saving succeeded: the unit and the totals follow settings_ as edited.
    host_.showTotalsUnit(settings_.totaligrammi == 1);
    host_.collectTotals();
}
