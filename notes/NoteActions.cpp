/*
 * Runs the operator's note dialogs over the host's archive. The list dialog picks a note by the
 * number in its entry. The editor is filled, either empty for a new note or from the archive for a
 * correction. editAndSave then keeps the editor open until the save function it is given stores
 * the note. The editor's producer button opens the producer list of ProducerActions and writes the
 * chosen code and name into the editor. Errors and questions go through the host's boxes, and the
 * dialogs are reused, so the actions set their lines, programs and note before showing them.
 */
#include "NoteActions.h"

#include "ArchiveMaintenance.h"
#include "ChoiceList.h"
#include "NoteHost.h"
#include "ProducerActions.h"
#include "ProgramStore.h"
#include "databaseacc.h"
#include "kl2dat.h"
#include "kl2nb.h"
#include "kl2slbol.h"

#include <QDateTime>
#include <QDir>

namespace {

// The list offered when a note names a program the archive no longer holds.
const ChoiceTexts kProgramChooserTexts{
    "NoteActions", QT_TRANSLATE_NOOP("NoteActions", "Caricamento Programma "),
    QT_TRANSLATE_NOOP("NoteActions",
                      "Programma dell archivio INESISTENTE, selezionarne uno dalla lista."),
    QT_TRANSLATE_NOOP("NoteActions", "Numero Programmi")};

// The caption followed by the number right-aligned in three places, so 7 gives "Nuova Bolla N:
// 7"; a number of four digits or more is written in full.
QString numbered(const QString& caption, int num) {
    return caption + QStringLiteral("%1").arg(num, 3);
}

} // namespace

NoteActions::NoteActions(NoteHost& host, const MachineSettings& settings,
                         ProducerActions& producers, QWidget* parent)
    : QObject(parent)
    , host_(host)
    , producers_(producers)
    , editor_(new TNewBolla(host.data(), settings, parent))
    , list_(new TListaBolla(parent))
    , lotData_(new TModDati(host.data(), parent))
    , programChooser_(new ChoiceList(kProgramChooserTexts, parent)) {
    programChooser_->setObjectName(QStringLiteral("CaricamentoProgramma"));
    // The editor asks for a producer through a signal; cancelling the producer list leaves the
    // editor's producer as it was.
    connect(editor_, &TNewBolla::producerChangeRequested, this, [this] {
        if (const std::optional<ProducerEntry> producer = producers_.chooseProducer())
            editor_->setProducer(producer->code, producer->name);
    });
}

// Lines are built in the order of the entries, so the chosen row indexes its entry and the note
// comes back with its own number, whatever gaps deleted notes left.
std::optional<NoteEntry> NoteActions::chooseNote() {
    const QVector<NoteEntry> entries = listNotes(host_.data());
    QStringList lines;
    lines.reserve(entries.size());
    for (const NoteEntry& entry : entries)
        lines << entry.line;
    list_->setLines(lines);
    // Cancelling, or accepting with no row chosen (chosen() below 0), picks nothing.
    if (list_->exec() != QDialog::Accepted || list_->chosen() < 0)
        return std::nullopt;
    return entries[list_->chosen()];
}

std::optional<NoteSaved>
NoteActions::editAndSave(const QString& caption,
                         const std::function<NoteSaved(const NoteBuffer&)>& save) {
    editor_->setWindowTitle(caption);
    // Each accept reads the note as typed and hands it to save; on a problem the host shows it and
    // the editor opens again with the same content, until a save succeeds or the operator cancels,
    // which gives nothing.
    while (editor_->exec() == QDialog::Accepted) {
        const NoteSaved saved = save(editor_->readNote());
        if (saved.ok())
            return saved;
        host_.error(saved.problem);
    }
    return std::nullopt;
}

void NoteActions::newNote() {
    const std::optional<int> next = nextNoteNumber(host_.data());
    // An archive whose highest number cannot be read stops here with the data layer's last error,
    // before the editor opens.
    if (!next) {
        host_.error(host_.data().lastError());
        return;
    }
    editor_->setPrograms(programList(host_.data()));
    editor_->clearNote(QDate::currentDate(), QTime::currentTime());
    // The number in the caption is a forecast; saveNewNote takes its number when it stores, so
    // with 12 shown and a lot note stored meanwhile under 12, this note becomes 13.
    const std::optional<NoteSaved> saved =
        editAndSave(numbered(tr("Nuova Bolla N:"), *next),
                    [this](const NoteBuffer& note) { return saveNewNote(host_.data(), note); });
    // A lot that ended while the editor was open took the number shown.
    if (saved && saved->num != *next)
        host_.information(tr("La bolla è stata salvata con il numero %1.").arg(saved->num));
}

void NoteActions::editNote() {
    const std::optional<NoteEntry> entry = chooseNote();
    if (!entry)
        return;
    editor_->setPrograms(programList(host_.data()));
    NoteBuffer& buffer = editor_->noteBuffer();
    // The note is read into the editor's own buffer; a note deleted between the list and this
    // reading is reported, and the editor does not open.
    if (!host_.data().lookupNote(entry->num, buffer)) {
        host_.error(tr("La bolla N. %1 non è nell'archivio.").arg(entry->num));
        return;
    }
    // The name is not stored with the note: it comes from the producer table, and a code no
    // producer has shows an empty name.
    buffer.producerName = findProducer(host_.data(), buffer.producerCode).value_or(QString());
    showNoteProgram(buffer.programCode);
    editor_->setPartita(false);
    editor_->showNote();
    // The lambda captures the chosen number, so every save from this editor replaces that note.
    const int num = entry->num;
    editAndSave(numbered(tr("Modifica Bolla N:"), num),
                [this, num](const NoteBuffer& note) { return saveNote(host_.data(), num, note); });
}

void NoteActions::showNoteProgram(const QString& code) {
    QString shown = code;
    // A program the archive still holds is shown as it is; only a missing one leads to the chooser
    // or to the message that no program exists.
    if (!findProgram(host_.data(), code)) {
        const QVector<ProgramEntry> programs = programList(host_.data());
        if (programs.isEmpty()) {
            host_.information(tr("Archivio Programmi Vuoto, Rilavorazione impossibile."));
        } else {
            QStringList lines;
            for (const ProgramEntry& program : programs)
                lines << program.line;
            programChooser_->setLines(lines);
            // Cancelling keeps the note's own program, as it is stored.
            if (programChooser_->exec() == QDialog::Accepted && programChooser_->chosen() >= 0)
                shown = programs[programChooser_->chosen()].code;
        }
    }
    editor_->showProgram(shown);
}

void NoteActions::deleteNote() {
    const std::optional<NoteEntry> entry = chooseNote();
    // Nothing is deleted unless a note was chosen and the operator answered Yes; the question
    // names the note by number, operator's number and producer code.
    if (!entry || !host_.question(tr("Cancellare la bolla N. %1 (bolla %2, produttore %3)?")
                                      .arg(entry->num)
                                      .arg(entry->bolla, entry->produttore)))
        return;
    // The global deleteNote of NoteStore, not this member; a failure shows the data layer's last
    // error.
    if (!::deleteNote(host_.data(), entry->num))
        host_.error(host_.data().lastError());
}

void NoteActions::clearArchive() {
    ::clearArchive(host_, QDir::currentPath());
}

void NoteActions::editLotData() {
    lotData_->edit();
}

void NoteActions::clearLotData() {
    lotData_->clear();
}

void NoteActions::restoreProducer() {
    const CurrentStateRead previous = host_.data().loadCurrentState();
    // Only a previous state that was found and names a producer above 0 changes the lot data;
    // otherwise the lot data stays as clearLotData left it.
    if (previous.lookup != StateLookup::Found || previous.state.producer <= 0)
        return;
    const QString code = QString::number(previous.state.producer);
    // An empty name when the producer of the kept code is no longer in the table.
    lotData_->setProducer(code, findProducer(host_.data(), code).value_or(QString()));
}

int NoteActions::pendingProducer() const {
    return lotData_->producerNumber();
}

std::optional<NoteActions::ListedNote> NoteActions::chooseNoteToPrint() {
    // Partita is cleared before the list opens, so the value returned is what the operator set for
    // this print.
    list_->setPartita(false);
    const std::optional<NoteEntry> entry = chooseNote();
    if (!entry)
        return std::nullopt;
    return ListedNote{entry->num, list_->partita()};
}
