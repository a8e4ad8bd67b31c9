/*
 * Drives the program editor with real key presses and checks what its weight fields show, how
 * shared bounds follow each other, which calibres it marks out of order and which problems it
 * reports. Each test has its own SQLite archive in a temporary folder and an editor that hands
 * every error text to a list, so a test can check both the fields and the errors raised.
 */
#include "DatabaseAlias.h"
#include "ProgramStore.h"
#include "databaseacc.h"
#include "kl2np.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The editor shown as the operator sees it, with an archive of its own.
class ProgramEditor : public ::testing::Test {
protected:
    // The editor is shown and made the active window so that setFocus and Tab move keyboard focus
    // as they do for the operator.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        DatabaseAlias alias;
        alias.sqliteFile = folder.filePath(QStringLiteral("orvdata"));
        ASSERT_TRUE(data.open(alias)) << data.lastError().toStdString();
        editor.show();
        QApplication::setActiveWindow(&editor);
    }

    QLineEdit* field(const QString& name) { return editor.findChild<QLineEdit*>(name); }

    // Types over the whole field and leaves it with Tab.
    void typeInto(const QString& name, const QString& text) {
        QLineEdit* edit = field(name);
        edit->setFocus();
        // Selecting all makes the keys replace the old text instead of adding to it; the Tab after
        // them is when the tests expect the partner bound to be copied and errors to be reported.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static ProgramRecord minimalProgram(const QString& code) {
        ProgramRecord program;
        program.code = code;
        program.description = QStringLiteral("Mele");
        for (int i = 0; i < kProgramThresholds; ++i)
            program.thresholds[0][i] = QString::number(10 * (i + 1));
        for (int c = 0; c < 3; ++c)
            program.names[0][c] = QStringLiteral("C%1").arg(c + 1);
        return program;
    }

    QTemporaryDir folder;
    TDataModule1 data;
    QStringList errors;
    // errors is declared before editor, whose callback appends to it, so the list is built first
    // and destroyed after the editor that writes to it.
    TNewProgram editor{[this](const QString& text) { errors << text; }};
};

TEST_F(ProgramEditor, WeightsRoundTripThroughEditorAndTable) {
    // Columns: weight step, stored units of threshold [1][3], text shown, text typed, text left
    // after Tab, units stored back. At step 10 the field shows grams in four digits and stores the
    // nearest units: 45 shows 0450, 1234 g stores 123, 1235 g rounds to 124 (shown 1240) and 9999
    // g keeps to 999 (shown 9990). At step 0 a fourth typed digit is dropped, so 1234 leaves 123.
    const struct {
        int step;
        const char* stored;
        const char* shown;
        const char* typed;
        const char* left;
        const char* storedBack;
    } cases[] = {
        {0, "7", "7", "050", "050", "50"},         {0, "7", "7", "1234", "123", "123"},
        {1, "50", "50", "999", "999", "999"},      {10, "45", "0450", "1234", "1230", "123"},
        {10, "45", "0450", "9999", "9990", "999"}, {10, "45", "0450", "1235", "1240", "124"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", typed " << c.typed);
        editor.setWeightStep(c.step);
        ProgramRecord program = minimalProgram(QStringLiteral("01"));
        // Index [1][3] is the fourth threshold of quality 2, shown both as PesoCalMin4Q2 and as
        // PesoCalMax3Q2: the lower bound of calibre 4 is the upper bound of calibre 3.
        program.thresholds[1][3] = QLatin1String(c.stored);
        editor.showProgram(program);
        EXPECT_EQ(field(QStringLiteral("PesoCalMin4Q2"))->text(), QLatin1String(c.shown));

        typeInto(QStringLiteral("PesoCalMin4Q2"), QLatin1String(c.typed));
        EXPECT_EQ(field(QStringLiteral("PesoCalMin4Q2"))->text(), QLatin1String(c.left));
        EXPECT_EQ(field(QStringLiteral("PesoCalMax3Q2"))->text(), QLatin1String(c.left));

        const EditorReading reading = editor.readProgram();
        ASSERT_TRUE(reading.problem.isEmpty()) << reading.problem.toStdString();
        ASSERT_EQ(storeProgram(data, reading.program), QString());
        EXPECT_EQ(findProgram(data, QStringLiteral("01"))->thresholds[1][3],
                  QLatin1String(c.storedBack));
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ProgramEditor, DigitsTypedAtTheStartOverwriteTheField) {
    QLineEdit* weight = field(QStringLiteral("PesoCalMin1Q1"));
    weight->setText(QStringLiteral("000"));
    weight->setCursorPosition(0);
    QTest::keyClicks(weight, QStringLiteral("125"));
    EXPECT_EQ(weight->text(), QStringLiteral("125"));
}

// Leaving either Max3 or Min4 with Tab copies its value into the other, whichever was typed last.
// Min1 and Max15 sit on the first and last thresholds of a quality, so they have no partner to
// copy into.
TEST_F(ProgramEditor, SharedBoundsFollowEachOtherBothWays) {
    typeInto(QStringLiteral("PesoCalMax3Q2"), QStringLiteral("140"));
    EXPECT_EQ(field(QStringLiteral("PesoCalMin4Q2"))->text(), QStringLiteral("140"));
    typeInto(QStringLiteral("PesoCalMin4Q2"), QStringLiteral("150"));
    EXPECT_EQ(field(QStringLiteral("PesoCalMax3Q2"))->text(), QStringLiteral("150"));
    // The outer bounds have no partner, and other qualities are left alone.
    typeInto(QStringLiteral("PesoCalMin1Q2"), QStringLiteral("020"));
    typeInto(QStringLiteral("PesoCalMax15Q2"), QStringLiteral("900"));
    EXPECT_EQ(field(QStringLiteral("PesoCalMin4Q3"))->text(), QString());
    EXPECT_EQ(field(QStringLiteral("PesoCalMax14Q2"))->text(), QString());
}

// Quality 1 of the minimal program has thresholds 10, 20, 30 and so on, so calibre 5 runs from 50
// to 60; an upper bound of 40 puts it below its lower bound and marks calibre 5, while calibre 4
// (40 to 50) stays unmarked. The program is still stored, and typing 60 back clears the mark.
TEST_F(ProgramEditor, CalibreWithUpperBelowLowerIsMarkedButStored) {
    editor.showProgram(minimalProgram(QStringLiteral("02")));
    typeInto(QStringLiteral("PesoCalMax5Q1"), QStringLiteral("040"));
    EXPECT_TRUE(editor.isMarkedOutOfOrder(1, 5));
    EXPECT_FALSE(editor.isMarkedOutOfOrder(1, 4));
    // Calibre 6 now starts at 40 and ends at 70: in order.
    EXPECT_FALSE(editor.isMarkedOutOfOrder(1, 6));
    EXPECT_EQ(storeProgram(data, editor.readProgram().program), QString());

    typeInto(QStringLiteral("PesoCalMax5Q1"), QStringLiteral("060"));
    EXPECT_FALSE(editor.isMarkedOutOfOrder(1, 5));
}

// Leaving the field reports one message through the callback, naming quality, calibre and bound;
// the text stays in the field and readProgram returns the same message as its problem.
TEST_F(ProgramEditor, WeightThatIsNotANumberIsNamed) {
    editor.setWeightStep(10);
    typeInto(QStringLiteral("PesoCalMin3Q2"), QStringLiteral("1a"));
    const QString message =
        QStringLiteral("Pesi Qualita 2, calibro 3, peso minimo: \"1a\" non è un numero intero.");
    EXPECT_EQ(errors, QStringList{message});
    EXPECT_EQ(field(QStringLiteral("PesoCalMin3Q2"))->text(), QStringLiteral("1a"));
    EXPECT_EQ(editor.readProgram().problem, message);
}

// Escape leaves the editor without storing anything: a weight half typed is no longer the
// operator's business and is named by no box.
TEST_F(ProgramEditor, EscapeOverAWeightBeingTypedClosesWithoutABox) {
    editor.setWeightStep(10);
    QLineEdit* weight = field(QStringLiteral("PesoCalMin3Q2"));
    weight->setFocus();
    QTest::keyClicks(weight, QStringLiteral("1a"));
    QTest::keyClick(weight, Qt::Key_Escape);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(errors, QStringList());
}

} // namespace
