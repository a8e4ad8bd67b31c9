/*
 * Tests of the note editor TNewBolla: how totals are typed, shown, scaled and checked, and how a
 * note is stored. Some tests run the full newNote or editNote flow with whenShown callbacks.
 * Others open the fixture's editor directly through openBlank and read its noteBuffer. Field names
 * read as TotC<calibre>Q<quality>, which maps to tot[quality-1][calibre-1]; for example, TotC5Q2
 * is stored in tot[1][4]. Errors raised by a refused save are collected in host.errors, and a
 * refused save shows the editor again.
 */
#include "NotesFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

class NoteEditor : public NotesFixture {
protected:
    TNewBolla& editor() { return notes.editor(); }

    // The editor open on a new note, outside any flow, as the operator sees it.
    void openBlank() {
        // The program list is loaded from data before the note is cleared to a fixed date and
        // time.
        editor().setPrograms(programList(data));
        editor().clearNote(QDate(2024, 9, 12), QTime(10, 30));
        editor().show();
        // Makes the editor the active window so that focus moves made by the typing helpers take
        // effect.
        QApplication::setActiveWindow(&editor());
    }

    // "Corr" is the Partita switch that scales the lot to its total.
    void clickPartita() {
        QTest::mouseClick(child<QCheckBox>(editor(), QStringLiteral("Corr")), Qt::LeftButton);
    }

    std::optional<NoteView> stored(int num) { return data.findNote(num); }
};

TEST_F(NoteEditor, NewNoteIsNumberedAfterTheArchiveAndStoredAsTyped) {
    for (int num = 1; num <= 4; ++num)
        storeNote(num, QStringLiteral("B%1").arg(num));
    const QString barcode = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
    whenShown<TNewBolla>(&window, [&](TNewBolla& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nuova Bolla N:  5"));
        // Empty percentages read "0.00", and weight totals are right-aligned to eight characters.
        EXPECT_EQ(text(editor, QStringLiteral("TotP1Q1")), QStringLiteral("0.00"));
        EXPECT_EQ(text(editor, QStringLiteral("LavoratoPQ5")), QStringLiteral("0.00"));
        EXPECT_EQ(text(editor, QStringLiteral("Totale")), QStringLiteral("       0"));
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("1234"));
        typeInto(editor, QStringLiteral("TotC1Q1"), QStringLiteral("300"));
        typeInto(editor, QStringLiteral("TotC5Q2"), QStringLiteral("100"));
        auto* note = child<QPlainTextEdit>(editor, QStringLiteral("Note"));
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("prima riga"));
        // The Return typed in the note is not kept: the stored note is "prima rigaseconda".
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("seconda"));
        auto* code = child<QPlainTextEdit>(editor, QStringLiteral("cod_bar"));
        code->setFocus();
        QTest::keyClicks(code, barcode);
        EXPECT_EQ(code->toPlainText(), barcode.left(30));
        // 300 out of an overall 400 (300 plus 100) gives 75.00 for calibre 1 of quality 1.
        EXPECT_EQ(text(editor, QStringLiteral("TotP1Q1")), QStringLiteral("75.00"));
        EXPECT_EQ(text(editor, QStringLiteral("LavoratoQ2")), QStringLiteral("     100"));
        save(editor);
    });
    notes.newNote();

    EXPECT_EQ(storedNumbers(), QList<int>({1, 2, 3, 4, 5}));
    const std::optional<NoteView> note = stored(5);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.bolla, QStringLiteral("1234"));
    EXPECT_EQ(note->note.note, QStringLiteral("prima rigaseconda"));
    EXPECT_EQ(note->note.codicebarre, barcode.left(18));
    EXPECT_EQ(note->note.totals.tot[0][0], 300);
    EXPECT_EQ(note->note.totals.tot[1][4], 100);
    EXPECT_EQ(note->note.totals.totpartita, 0);
    // Only the date is checked: the stored note carries today's date.
    EXPECT_EQ(note->note.data, QDateTime(QDate::currentDate(), note->note.data.time()));
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join('\n').toStdString();
}

TEST_F(NoteEditor, PartitaNeedsALotTotalAboveZero) {
    // Each case reopens a blank editor, so the previous attempt leaves nothing behind.
    for (const char* lotTotal : {"", "abc", "0"}) {
        SCOPED_TRACE(lotTotal);
        openBlank();
        typeInto(editor(), QStringLiteral("TotalePart"), QLatin1String(lotTotal));
        clickPartita();
        // With an empty, non-numeric or zero lot total, Partita stays off and every entry field
        // stays editable.
        EXPECT_FALSE(child<QCheckBox>(editor(), QStringLiteral("Corr"))->isChecked());
        EXPECT_TRUE(child<QLineEdit>(editor(), QStringLiteral("TotC7Q3"))->isEnabled());
        EXPECT_TRUE(child<QLineEdit>(editor(), QStringLiteral("LavoratoQ5"))->isEnabled());
    }
}

TEST_F(NoteEditor, PartitaScalesTheLotToItsTotalAndStoresTheMeasuredGrams) {
    whenShown<TNewBolla>(&window, [&](TNewBolla& editor) {
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("77"));
        typeInto(editor, QStringLiteral("TotC1Q1"), QStringLiteral("300"));
        typeInto(editor, QStringLiteral("TotC2Q1"), QStringLiteral("100"));
        typeInto(editor, QStringLiteral("TotalePart"), QStringLiteral("1000"));
        QTest::mouseClick(child<QCheckBox>(editor, QStringLiteral("Corr")), Qt::LeftButton);
        EXPECT_TRUE(child<QCheckBox>(editor, QStringLiteral("Corr"))->isChecked());
        // Partita scales each total to the lot: 300 of 400 becomes 750 of 1000, and 100 becomes
        // 250. Percentages stay the same.
        EXPECT_EQ(text(editor, QStringLiteral("TotC1Q1")), QStringLiteral("     750"));
        EXPECT_EQ(text(editor, QStringLiteral("TotC2Q1")), QStringLiteral("     250"));
        EXPECT_EQ(text(editor, QStringLiteral("LavoratoQ1")), QStringLiteral("    1000"));
        EXPECT_EQ(text(editor, QStringLiteral("Totale")), QStringLiteral("    1000"));
        EXPECT_EQ(text(editor, QStringLiteral("TotP1Q1")), QStringLiteral("75.00"));
        EXPECT_EQ(text(editor, QStringLiteral("TotP2Q1")), QStringLiteral("25.00"));
        // While Partita is on, the entry fields are disabled and the unit labels marked with
        // kTotalsUnitProperty read "Kg".
        for (const char* name : {"TotC1Q1", "TotC15Q4", "LavoratoQ5"})
            EXPECT_FALSE(child<QLineEdit>(editor, QLatin1String(name))->isEnabled()) << name;
        for (QLabel* label : editor.findChildren<QLabel*>()) {
            if (label->property(kTotalsUnitProperty).toBool()) {
                EXPECT_EQ(label->text(), QStringLiteral("Kg"));
            }
        }
        save(editor);
    });
    notes.newNote();

    const std::optional<NoteView> note = stored(1);
    ASSERT_TRUE(note);
    // The save stores the measured grams, 300 and 100, plus the lot total 1000, not the scaled
    // figures shown.
    EXPECT_EQ(note->note.totals.tot[0][0], 300);
    EXPECT_EQ(note->note.totals.tot[0][1], 100);
    EXPECT_EQ(note->note.totals.totpartita, 1000);
}

TEST_F(NoteEditor, KilogramsTypedAreKeptAsGrams) {
    // Zero switches the editor to kilograms: typed values are read as kilograms and kept in the
    // buffer as grams.
    settings.totaligrammi = 0;
    openBlank();
    typeInto(editor(), QStringLiteral("TotC3Q2"), QStringLiteral("1.5"));
    EXPECT_EQ(editor().noteBuffer().totals[1][2], QStringLiteral("1500"));
    // In kilograms, fields show one decimal in six characters: "1.5" is 1500 g.
    EXPECT_EQ(text(editor(), QStringLiteral("TotC3Q2")), QStringLiteral("   1.5"));
    EXPECT_EQ(text(editor(), QStringLiteral("TotC1Q1")), QStringLiteral("   0.0"));
    // The only weight is 1500 g, so it is 100.00 percent.
    EXPECT_EQ(text(editor(), QStringLiteral("TotP3Q2")), QStringLiteral("100.00"));
    // A field the operator did not touch keeps its grams, not its rounded kilograms.
    editor().noteBuffer().totals[0][0] = QStringLiteral("1234");
    editor().refresh();
    typeInto(editor(), QStringLiteral("TotC3Q2"), QStringLiteral("2"));
    EXPECT_EQ(editor().noteBuffer().totals[0][0], QStringLiteral("1234"));
    EXPECT_EQ(editor().noteBuffer().totals[1][2], QStringLiteral("2000"));
}

TEST_F(NoteEditor, TotalThatIsNoNumberRefusesTheSaveAndNamesTheField) {
    whenShown<TNewBolla>(&window, [&](TNewBolla& editor) {
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("12"));
        typeInto(editor, QStringLiteral("TotC2Q3"), QStringLiteral("12x"));
        // Counted as 0, left as typed for the operator to see.
        EXPECT_EQ(text(editor, QStringLiteral("Totale")), QStringLiteral("       0"));
        EXPECT_EQ(text(editor, QStringLiteral("TotC2Q3")), QStringLiteral("12x"));
        // The editor comes back with what was typed; the operator then gives up.
        whenShown<TNewBolla>(&window, [](TNewBolla& again) {
            EXPECT_EQ(text(again, QStringLiteral("Numero")), QStringLiteral("12"));
            again.reject();
        });
        save(editor);
    });
    notes.newNote();

    EXPECT_TRUE(storedNumbers().isEmpty());
    ASSERT_EQ(host.errors.size(), 1);
    // TotC2Q3 is named as quality 3, calibre 2 in the error.
    EXPECT_TRUE(host.errors[0].contains(QStringLiteral("Totale Qualita 3 calibro 2")))
        << host.errors[0].toStdString();
}

TEST_F(NoteEditor, NoteWithoutItsNumberIsRefusedByTheArchive) {
    whenShown<TNewBolla>(&window, [&](TNewBolla& editor) {
        typeInto(editor, QStringLiteral("TotC1Q1"), QStringLiteral("300"));
        whenShown<TNewBolla>(&window, [](TNewBolla& again) {
            // The typed "300" comes back padded like a stored value.
            EXPECT_EQ(text(again, QStringLiteral("TotC1Q1")), QStringLiteral("     300"));
            again.reject();
        });
        save(editor);
    });
    notes.newNote();
    EXPECT_TRUE(storedNumbers().isEmpty());
    EXPECT_EQ(host.errors.size(), 1);
}

TEST_F(NoteEditor, EditedNoteIsStoredBackUnderItsOwnNumber) {
    storeProgram(QStringLiteral("01"));
    for (int num = 1; num <= 4; ++num)
        storeNote(num, QStringLiteral("B%1").arg(num), QStringLiteral("9"));
    whenShown<TListaBolla>(&window, [](TListaBolla& list) {
        // Producer 9 is not among the stored producers, so the line shows "<nuovo produttore>" and
        // NomeProd is empty.
        EXPECT_TRUE(lines(list)[2].endsWith(QStringLiteral(" 01 B3 9 <nuovo produttore>")))
            << lines(list)[2].toStdString();
        pick(list, noteLine(3));
    });
    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Modifica Bolla N:  3"));
        EXPECT_EQ(text(editor, QStringLiteral("Numero")), QStringLiteral("B3"));
        EXPECT_EQ(text(editor, QStringLiteral("CodProd")), QStringLiteral("9"));
        EXPECT_EQ(text(editor, QStringLiteral("NomeProd")), QString());
        EXPECT_EQ(text(editor, QStringLiteral("TotC1Q1")), QStringLiteral("     300"));
        EXPECT_EQ(text(editor, QStringLiteral("NProgramma")), QStringLiteral("01"));
        // The calibre name and the weight range are shown from program 01 as stored by
        // storeProgram.
        EXPECT_EQ(text(editor, QStringLiteral("NomeCal2Q1")), QStringLiteral("01-2"));
        EXPECT_EQ(text(editor, QStringLiteral("PesoCal2Q1")), QStringLiteral("0060-0070"));
        typeInto(editor, QStringLiteral("Numero"), QStringLiteral("B3bis"));
        typeInto(editor, QStringLiteral("LavoratoQ5"), QStringLiteral("50"));
        save(editor);
    });
    notes.editNote();

    // The edit replaces note 3 in place: no row is added, and note 4 is untouched.
    EXPECT_EQ(storedNumbers(), QList<int>({1, 2, 3, 4}));
    const std::optional<NoteView> note = stored(3);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.bolla, QStringLiteral("B3bis"));
    EXPECT_EQ(note->note.totals.tot[0][0], 300);
    EXPECT_EQ(note->note.totals.totq5, 50);
    EXPECT_EQ(stored(4)->note.bolla, QStringLiteral("B4"));
}

TEST_F(NoteEditor, NoteWhoseProgramIsGoneTakesOneThatIsThere) {
    storeNote(1, QStringLiteral("B1"));
    whenShown<TListaBolla>(&window, [](TListaBolla& list) { pick(list, noteLine(1)); });
    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        // The program of note 1 is not among the stored ones, and with none stored the editor
        // shows "01" and an information is raised.
        EXPECT_EQ(text(editor, QStringLiteral("NProgramma")), QStringLiteral("01"));
        editor.reject();
    });
    notes.editNote();
    EXPECT_EQ(host.informations,
              QStringList{QStringLiteral("Archivio Programmi Vuoto, Rilavorazione impossibile.")});

    storeProgram(QStringLiteral("02"));
    storeProgram(QStringLiteral("05"));
    whenShown<TListaBolla>(&window, [](TListaBolla& list) { pick(list, noteLine(1)); });
    // With programs stored, a ChoiceList asks for one. The pick replaces the note's program in the
    // editor and, after the save, in the archive.
    whenShown<ChoiceList>(&window, [](ChoiceList& list) {
        EXPECT_EQ(list.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QStringLiteral("Programma dell archivio INESISTENTE, selezionarne uno dalla "
                                 "lista."));
        pick(list, QStringLiteral("05"));
    });
    whenShown<TNewBolla>(&window, [](TNewBolla& editor) {
        EXPECT_EQ(text(editor, QStringLiteral("NProgramma")), QStringLiteral("05"));
        EXPECT_EQ(text(editor, QStringLiteral("NomeCal1Q1")), QStringLiteral("05-1"));
        save(editor);
    });
    notes.editNote();
    EXPECT_EQ(stored(1)->note.programma, QStringLiteral("05"));
}

} // namespace
