#include "NotesFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QPlainTextEdit>

namespace {

// A total of note 1 as the archive holds it, opened with "Modifica", maybe typed over, and saved:
// the field shows what is stored, the save stores what the field shows, and opened again the
// field shows it once more; or the save is refused with a message and nothing changes.
struct NoteInput {
    const char* name;
    bool grams;
    std::int32_t archived; // the total of calibre 1 of quality 1
    const char* typed;     // nullptr: saved as loaded
    const char* shown;     // the field before "Salva"
    const char* refused;   // the error of "Salva"
    std::int32_t stored;   // the total afterwards
    const char* reopened;  // the field when the note is opened again
};

void PrintTo(const NoteInput& row, std::ostream* out) {
    *out << row.name;
}

class TypedNoteTotals : public NotesFixture, public testing::WithParamInterface<NoteInput> {
protected:
    void archive(std::int32_t total) {
        StoredNote note;
        note.num = 1;
        note.data = QDateTime(QDate(2024, 9, 12), QTime(10, 30));
        note.programma = QStringLiteral("01");
        note.bolla = QStringLiteral("B1");
        note.totals.tot[0][0] = total;
        ASSERT_TRUE(data.storeNote(note)) << data.lastError().toStdString();
    }

    void openNote1(const std::function<void(TNewBolla&)>& step) {
        whenShown<TListaBolla>(&window, [&](TListaBolla& list) { pick(list, noteLine(1)); });
        whenShown<TNewBolla>(&window, step);
        notes.editNote();
    }
};

TEST_P(TypedNoteTotals, AreStoredAndShownAlikeOrRefused) {
    const NoteInput& row = GetParam();
    settings.totaligrammi = row.grams ? 1 : 0;
    storeProgram(QStringLiteral("01"));
    archive(row.archived);
    const QString field = QStringLiteral("TotC1Q1");

    openNote1([&](TNewBolla& editor) {
        if (row.typed)
            typeInto(editor, field, QLatin1String(row.typed));
        EXPECT_EQ(text(editor, field), QLatin1String(row.shown));
        if (row.refused)
            whenShown<TNewBolla>(&window, [](TNewBolla& again) { again.reject(); });
        save(editor);
    });
    EXPECT_EQ(host.errors,
              row.refused ? QStringList(QString::fromUtf8(row.refused)) : QStringList());
    EXPECT_EQ(data.findNote(1)->note.totals.tot[0][0], row.stored);

    openNote1([&](TNewBolla& editor) {
        EXPECT_EQ(text(editor, field), QLatin1String(row.reopened));
        editor.reject();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedNoteTotals,
    testing::Values(
        NoteInput{"Grams", true, 300, "1500", "    1500", nullptr, 1500, "    1500"},
        NoteInput{"Kilograms", false, 300, "1.5", "   1.5", nullptr, 1500, "   1.5"},
        NoteInput{"NegativeGrams", true, 300, "-1999999", "-1999999",
                  "Totale Qualita 1 calibro 1: \"-1999999\" non è compreso tra 0 e 2147483647; "
                  "la bolla non è stata salvata.",
                  300, "     300"},
        NoteInput{"NegativeKilograms", false, 300, "-1.5", "-1.5",
                  "Totale Qualita 1 calibro 1: \"-1.5\" non è compreso tra 0 e 2147483647; la "
                  "bolla non è stata salvata.",
                  300, "   0.3"},
        NoteInput{"NegativeArchived", true, -5, nullptr, "-5",
                  "Totale Qualita 1 calibro 1: \"-5\" non è compreso tra 0 e 2147483647; la "
                  "bolla non è stata salvata.",
                  -5, "-5"},
        NoteInput{"NineDigitGrams", true, 123456789, nullptr, "123456789", nullptr, 123456789,
                  "123456789"},
        NoteInput{"LargestGrams", true, 2147483647, nullptr, "2147483647", nullptr, 2147483647,
                  "2147483647"},
        NoteInput{"LargestKilograms", false, 2147483647, nullptr, "2147483.6", nullptr, 2147483647,
                  "2147483.6"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lot-total view scales only weights: a total below 0 archived before they were refused
// counts as nothing, so the lot's kilograms stay the lot's and no rounding overflows.
TEST_F(TypedNoteTotals, LotViewCountsATotalBelowZeroAsNothing) {
    storeProgram(QStringLiteral("01"));
    StoredNote note;
    note.num = 1;
    note.data = QDateTime(QDate(2024, 9, 12), QTime(10, 30));
    note.programma = QStringLiteral("01");
    note.bolla = QStringLiteral("B1");
    note.totals.tot[0][0] = 2000000000;
    note.totals.tot[1][4] = -1999999999;
    note.totals.totpartita = 1000;
    ASSERT_TRUE(data.storeNote(note)) << data.lastError().toStdString();
    openNote1([&](TNewBolla& editor) {
        QTest::mouseClick(child<QCheckBox>(editor, QStringLiteral("Corr")), Qt::LeftButton);
        EXPECT_EQ(text(editor, QStringLiteral("TotC1Q1")), QStringLiteral("    1000"));
        EXPECT_EQ(text(editor, QStringLiteral("TotC5Q2")), QStringLiteral("       0"));
        EXPECT_EQ(text(editor, QStringLiteral("Totale")), QStringLiteral("    1000"));
        EXPECT_EQ(text(editor, QStringLiteral("TotP1Q1")), QStringLiteral("100.00"));
        editor.reject();
    });
}

// The note number goes into the export line as it is stored, where "," parts the fields and CR LF
// ends the line: the number fields of the note editor and of "Dati Bolla" refuse them.
TEST_F(TypedNoteTotals, NoteNumberAndBarcodeTakeNoExportSeparator) {
    const auto refuses = [](QWidget& form, const QString& name) {
        typeInto(form, name, QStringLiteral("12,4"));
        auto* number = child<QLineEdit>(form, name);
        EXPECT_EQ(number->text(), QStringLiteral("124"));
        const auto paste = [number](const char* text) {
            QApplication::clipboard()->setText(QLatin1String(text));
            number->selectAll();
            number->paste();
        };
        for (const char* refused : {"7,8", "7\r\n8", "7\n8"}) {
            paste(refused);
            EXPECT_EQ(number->text(), QStringLiteral("124")) << refused;
        }
        paste("B 7");
        EXPECT_EQ(number->text(), QStringLiteral("B 7"));
    };
    whenShown<TNewBolla>(&window, [&](TNewBolla& editor) {
        refuses(editor, QStringLiteral("Numero"));
        auto* code = child<QPlainTextEdit>(editor, QStringLiteral("cod_bar"));
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("LOT,7"));
        QTest::keyClick(code, Qt::Key_Return);
        QTest::keyClicks(code, QStringLiteral("9"));
        save(editor);
    });
    notes.newNote();
    EXPECT_EQ(data.findNote(1)->note.bolla, QStringLiteral("B 7"));
    EXPECT_EQ(data.findNote(1)->note.codicebarre, QStringLiteral("LOT 79"))
        << "the barcode parts no field and ends no line of the export";

    whenShown<TModDati>(&window, [&](TModDati& form) {
        refuses(form, QStringLiteral("Numero"));
        save(form);
    });
    notes.editLotData();
    EXPECT_EQ(notes.lotData().lotData().number, QStringLiteral("B 7"));
}

} // namespace
