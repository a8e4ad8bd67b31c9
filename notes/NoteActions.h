#pragma once

#include "NoteStore.h"

#include <QObject>
#include <functional>
#include <optional>

class ChoiceList;
class NoteHost;
class ProducerActions;
class QWidget;
class TListaBolla;
class TModDati;
class TNewBolla;
struct MachineSettings;

// What the operator does with delivery notes: "Bolle" > "Nuova", "Modifica", "Cancella" and
// "Azzeramento Bolle", the lot data "Dati   (F3)", and the choice of a note to print. Every note
// chosen from the list is the note whose number its line shows. The windows are created once,
// with the parent given.
class NoteActions : public QObject {
    Q_OBJECT
public:
    NoteActions(NoteHost& host, const MachineSettings& settings, ProducerActions& producers,
                QWidget* parent);

    TNewBolla& editor() { return *editor_; }
    TListaBolla& list() { return *list_; }
    TModDati& lotData() { return *lotData_; }

    // A new note, stored under the next free number when the operator saves it.
    void newNote();
    // A stored note, corrected and saved under its own number.
    void editNote();
    // A stored note, deleted after the operator's Yes.
    void deleteNote();
    void clearArchive();
    void editLotData();

    // Start-up: the lot data starts empty, then takes the producer kept from the previous run.
    void clearLotData();
    void restoreProducer();
    // The producer code of the lot data, kept for the next start; 0 when there is none.
    int pendingProducer() const;

    // The note to print and the list's "Partita", or nothing when the operator cancels.
    struct ListedNote {
        int num = 0;
        bool partita = false;
    };
    std::optional<ListedNote> chooseNoteToPrint();

private:
    std::optional<NoteEntry> chooseNote();
    // The note's own program, or one the operator picks when the archive no longer holds it.
    void showNoteProgram(const QString& code);
    // Shows the editor until the note is stored or the operator cancels; a note that cannot
    // be stored goes back to the editor with everything typed still there.
    std::optional<NoteSaved> editAndSave(const QString& caption,
                                         const std::function<NoteSaved(const NoteBuffer&)>& save);

    NoteHost& host_;
    ProducerActions& producers_;
    TNewBolla* editor_ = nullptr;
    TListaBolla* list_ = nullptr;
    TModDati* lotData_ = nullptr;
    ChoiceList* programChooser_ = nullptr;
};
