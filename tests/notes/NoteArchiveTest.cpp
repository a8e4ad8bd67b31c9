/*
 * Tests of the note archive and the producer list, driven through the dialogs the operator sees.
 * Rows are written straight into data with storeNote and storeProducer. Each dialog is handled by
 * a whenShown callback that is set up before the notes or producers call that opens it, and a
 * whenShown nested inside a callback handles a second showing of the same form. The fake host
 * records every question, error and information the code raises, and its answer field decides how
 * each confirmation is answered.
 */
#include "ArchiveMaintenance.h"
#include "LotNote.h"
#include "NotesFixture.h"

#include <QFile>

namespace {

// Notes and producers chosen from their lists: every line stands for the row whose number it
// shows, whatever gaps deletions left.
class NoteArchive : public NotesFixture {
protected:
    // ASSERT stops the current test as soon as saveProducer returns any problem text.
    void storeProducer(int code, const QString& name) {
        ASSERT_EQ(saveProducer(data, code, name), QString());
    }

    // Lists the whole producer table as "code name" strings in the order listProducers gives them,
    // so one comparison checks both the rows and their order.
    QStringList producerNames() {
        QStringList names;
        for (const ProducerEntry& entry : listProducers(data))
            names << entry.code + QLatin1Char(' ') + entry.name;
        return names;
    }

    // "Cancella" of the note whose line shows num.
    void deleteNoteShown(int num) {
        // The callback is set up before deleteNote, because deleteNote opens the list and only
        // acts on the line that is picked.
        whenShown<TListaBolla>(&window, [num](TListaBolla& list) { pick(list, noteLine(num)); });
        notes.deleteNote();
    }
};

// Four notes with one deleted in the middle: the gap is left open, new numbers go on from the
// highest, and list lines still map to their own rows.
TEST_F(NoteArchive, AfterADeletionLinesAndNewNumbersKeepToTheirNotes) {
    for (int num = 1; num <= 4; ++num)
        storeNote(num, QStringLiteral("B%1").arg(num), QStringLiteral("7"));
    deleteNoteShown(2);
    // The confirmation names the note number, its bolla and its producer code.
    EXPECT_EQ(host.questions,
              QStringList{QStringLiteral("Cancellare la bolla N. 2 (bolla B2, produttore 7)?")});
    EXPECT_EQ(storedNumbers(), QList<int>({1, 3, 4}));

    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        // Five rather than the freed 2: the next number comes after the highest stored, which is
        // 4.
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nuova Bolla N:  5"));
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("B5"));
        save(editor);
    });
    notes.newNote();
    EXPECT_EQ(storedNumbers(), QList<int>({1, 3, 4, 5}));
    EXPECT_EQ(data.findNote(4)->note.bolla, QStringLiteral("B4"));

    whenShown<TListaBolla>(&window, [](TListaBolla& list) {
        // NumMax shows "   4" with notes 1, 3, 4 and 5 stored, so it counts rows rather than
        // showing the highest number. It is padded to four characters.
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("NumMax"))->text(),
                  QStringLiteral("   4"));
        // The third line is note 4.
        EXPECT_TRUE(lines(list)[2].startsWith(noteLine(4)));
        pick(list, noteLine(4));
    });
    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modifica Bolla N:  4"));
        EXPECT_EQ(text(editor, QStringLiteral("Numero")), QStringLiteral("B4"));
        // reject closes the editor without saving, so editNote changes nothing.
        editor.reject();
    });
    notes.editNote();
}

TEST_F(NoteArchive, DeclinedDeletionLeavesTheRow) {
    storeNote(1, QStringLiteral("B1"));
    storeNote(2, QStringLiteral("B2"));
    // A false answer declines every confirmation, and the producer deletion below is declined the
    // same way.
    host.answer = false;
    deleteNoteShown(2);
    EXPECT_EQ(host.questions.size(), 1);
    EXPECT_EQ(storedNumbers(), QList<int>({1, 2}));

    storeProducer(3, QStringLiteral("Bianchi"));
    whenShown<TListaProduttori>(&window,
                                [](TListaProduttori& list) { pick(list, producerLine(3)); });
    producers.deleteProducer();
    EXPECT_EQ(host.questions.last(), QStringLiteral("Cancellare il produttore 3 (Bianchi)?"));
    EXPECT_EQ(producerNames(), QStringList{QStringLiteral("3 Bianchi")});
}

// With twelve producers, a text sort would put 10 to 12 right after 1. Lines must follow numeric
// order, and each picked line must open the form for that same code.
TEST_F(NoteArchive, ProducersListInNumericOrderAndEachLineOpensItsOwn) {
    for (int code = 1; code <= 12; ++code)
        storeProducer(code, QStringLiteral("Produttore %1").arg(code));
    for (int code = 1; code <= 12; ++code) {
        // Tags any failure inside the loop with the code being checked.
        SCOPED_TRACE(code);
        whenShown<TListaProduttori>(&window, [code](TListaProduttori& list) {
            const QStringList shown = lines(list);
            ASSERT_EQ(shown.size(), 12);
            for (int i = 0; i < 12; ++i)
                EXPECT_TRUE(shown[i].startsWith(producerLine(i + 1))) << shown[i].toStdString();
            pick(list, producerLine(code));
        });
        whenShown<TProduttori>(&window, [code](TProduttori& form) {
            EXPECT_EQ(text(form, QStringLiteral("Edit1")), QString::number(code));
            EXPECT_EQ(text(form, QStringLiteral("Edit2")),
                      QStringLiteral("Produttore %1").arg(code));
            form.reject();
        });
        producers.editProducer();
    }
}

// With codes 1, 2, 3 and 9, the new form proposes 10, one above the highest, and not the first
// gap, 4.
TEST_F(NoteArchive, NewProducerTakesTheCodeAboveTheHighest) {
    for (int code : {1, 2, 3, 9})
        storeProducer(code, QStringLiteral("P%1").arg(code));
    whenShown<TProduttori>(&window, [](TProduttori& form) {
        EXPECT_EQ(text(form, QStringLiteral("Edit1")), QStringLiteral("10"));
        typeInto(form, QStringLiteral("Edit2"), QStringLiteral("Verdi"));
        save(form);
    });
    producers.newProducer();
    // The row is looked up by the code as text, while its num column reads back as the integer 10.
    const std::optional<Row> stored = data.findRow(TableId::Produttori, QStringLiteral("10"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("num")).toInt(), 10);
    EXPECT_EQ(stored->value(QStringLiteral("descrizione")).toString(), QStringLiteral("Verdi"));
}

// Saving producer 2 under code 9 adds a new row and leaves "2 Neri" in place, so a changed code is
// not a rename.
TEST_F(NoteArchive, ProducerStoredUnderANewCodeKeepsTheOldOne) {
    storeProducer(1, QStringLiteral("Rossi"));
    storeProducer(2, QStringLiteral("Neri"));
    whenShown<TListaProduttori>(&window,
                                [](TListaProduttori& list) { pick(list, producerLine(2)); });
    whenShown<TProduttori>(&window, [](TProduttori& form) {
        typeInto(form, QStringLiteral("Edit1"), QStringLiteral("9"));
        typeInto(form, QStringLiteral("Edit2"), QStringLiteral("Gialli"));
        save(form);
    });
    producers.editProducer();
    EXPECT_EQ(producerNames(), QStringList({"1 Rossi", "2 Neri", "9 Gialli"}));
}

// A code that is no number raises one error and shows the form again with "x1" still in it. The
// nested callback gives up there, so nothing is stored.
TEST_F(NoteArchive, ProducerCodeThatIsNoNumberIsRefused) {
    whenShown<TProduttori>(&window, [this](TProduttori& form) {
        typeInto(form, QStringLiteral("Edit1"), QStringLiteral("x1"));
        whenShown<TProduttori>(&window, [](TProduttori& again) {
            EXPECT_EQ(text(again, QStringLiteral("Edit1")), QStringLiteral("x1"));
            again.reject();
        });
        save(form);
    });
    producers.newProducer();
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(producerNames().isEmpty());
}

TEST_F(NoteArchive, ChangeInTheEditorTakesTheProducerOfTheLine) {
    for (int code = 1; code <= 12; ++code)
        storeProducer(code, QStringLiteral("Produttore %1").arg(code));
    // The producer list opened by "Cambia" is handled from inside the editor callback, set up
    // before the click that shows it.
    whenShown<TNewBolla>(&window, [this](TNewBolla& editor) {
        whenShown<TListaProduttori>(&window,
                                    [](TListaProduttori& list) { pick(list, producerLine(10)); });
        QTest::mouseClick(child<QPushButton>(editor, QStringLiteral("Cambia")), Qt::LeftButton);
        EXPECT_EQ(text(editor, QStringLiteral("CodProd")), QStringLiteral("10"));
        EXPECT_EQ(text(editor, QStringLiteral("NomeProd")), QStringLiteral("Produttore 10"));
        // A number is typed because the archive refuses a note without one.
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("1"));
        save(editor);
    });
    notes.newNote();
    EXPECT_EQ(data.findNote(1)->note.produttore, QStringLiteral("10"));
}

// An ended lot saved as a note takes the number after the highest, 4 after 1 and 3. Totals,
// program, time and barcode come from lotNote, and bolla, producer, note and lot total come from
// the lot data.
TEST_F(NoteArchive, EndedLotIsStoredAsTheNextNoteWithItsLotData) {
    storeNote(1, QStringLiteral("B1"));
    storeNote(3, QStringLiteral("B3"));
    NoteTotals totals;
    totals.tot[2][3] = 1234;
    totals.totq5 = 50;
    const QDateTime at(QDate(2024, 10, 1), QTime(17, 45, 10));
    NoteBuffer note = lotNote(totals, QStringLiteral("05"), at, QStringLiteral("L1"));
    putLotData({QStringLiteral("B9"), QStringLiteral("7"), QStringLiteral("Rossi"),
                QStringLiteral("nota"), QStringLiteral("800")},
               note);
    const NoteSaved saved = saveNewNote(data, note);
    ASSERT_TRUE(saved.ok()) << saved.problem.toStdString();
    EXPECT_EQ(saved.num, 4);
    const StoredNote stored = data.findNote(4)->note;
    EXPECT_EQ(stored.data, at);
    EXPECT_EQ(stored.programma, QStringLiteral("05"));
    EXPECT_EQ(stored.bolla, QStringLiteral("B9"));
    EXPECT_EQ(stored.produttore, QStringLiteral("7"));
    EXPECT_EQ(stored.note, QStringLiteral("nota"));
    EXPECT_EQ(stored.codicebarre, QStringLiteral("L1"));
    EXPECT_EQ(stored.totals.tot[2][3], 1234);
    EXPECT_EQ(stored.totals.totq5, 50);
    EXPECT_EQ(stored.totals.totpartita, 800);

    // "8OO" has letters in place of zeros, so the lot total is no number and the save is refused.
    // The archive stays 1, 3, 4.
    note.lotTotal = QStringLiteral("8OO");
    const NoteSaved refused = saveNewNote(data, note);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.problem.startsWith(QStringLiteral("Tot Partita")))
        << refused.problem.toStdString();
    EXPECT_EQ(storedNumbers(), QList<int>({1, 3, 4}));
}

TEST_F(NoteArchive, ArchiveIsEmptiedOnlyWithItsMarkerFile) {
    for (int num = 1; num <= 3; ++num)
        storeNote(num, QStringLiteral("B%1").arg(num));
    storeProducer(1, QStringLiteral("Rossi"));
    // With no marker file, an information is shown, no question is asked and nothing is deleted.
    notes.clearArchive();
    EXPECT_EQ(host.informations, QStringList{QStringLiteral(
                                     "Cancellazione non possibile, Bolla precedente in corso.")});
    EXPECT_TRUE(host.questions.isEmpty());
    EXPECT_EQ(storedNumbers(), QList<int>({1, 2, 3}));

    // The marker file is created empty in the current directory, which is where clearArchive is
    // expected to find it.
    QFile marker(QDir::current().filePath(QLatin1String(kArchiveMarker)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    host.answer = false;
    notes.clearArchive();
    EXPECT_EQ(storedNumbers(), QList<int>({1, 2, 3}));

    host.answer = true;
    // Cleared so that only the information of the next call is compared.
    host.informations.clear();
    notes.clearArchive();
    EXPECT_EQ(host.questions.last(),
              QStringLiteral("Cancellare archivio Bolle? non sarà possibile recuperarlo."));
    EXPECT_EQ(host.informations, QStringList{QStringLiteral("Archivio Bolle cancellato!")});
    EXPECT_TRUE(storedNumbers().isEmpty());
    // Only notes are emptied: producers survive the clear.
    EXPECT_EQ(producerNames(), QStringList{QStringLiteral("1 Rossi")});

    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        // After the clear, numbering starts again from 1 and the list counts 0 rows.
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nuova Bolla N:  1"));
        editor.reject();
    });
    notes.newNote();
    whenShown<TListaBolla>(&window, [](TListaBolla& list) {
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("NumMax"))->text(),
                  QStringLiteral("   0"));
        list.reject();
    });
    notes.editNote();
}

} // namespace
