/*
 * Gives each test its own temporary working folder, an SQLite archive inside it, and the note and
 * producer action objects under one shared parent widget. A host records the message boxes instead
 * of showing them. SetUp must run before any helper: it moves the current directory into the
 * folder, opens data on a file there and shows the parent. TearDown moves back to the saved
 * directory. The helpers write notes and programs straight into data and read the stored numbers
 * back. They drive the windows through QTest, finding widgets by object names such as ListaBox,
 * Salva and the names of the line edits.
 */
#pragma once

#include "DatabaseAlias.h"
#include "MachineSettings.h"
#include "ModalWindow.h"
#include "NoteActions.h"
#include "NoteHost.h"
#include "ProducerActions.h"
#include "ProgramStore.h"
#include "TotalsUnit.h"
#include "databaseacc.h"
#include "kl2dat.h"
#include "kl2nb.h"
#include "kl2nprod.h"
#include "kl2slbol.h"
#include "kl2slprd.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Records the boxes the note windows would show; every question gets `answer`.
class RecordingNoteHost : public NoteHost {
public:
    // data_ is held by reference, so the module must outlive the host. In NotesFixture, data is
    // declared before host for this reason.
    explicit RecordingNoteHost(TDataModule1& data)
        : data_(data) {}

    TDataModule1& data() override { return data_; }
    void information(const QString& text) override { informations << text; }
    void error(const QString& text) override { errors << text; }
    // Every question is appended in order, and the current value of answer is returned. A test
    // sets answer to false before the action to follow the refusing path.
    bool question(const QString& text) override {
        questions << text;
        return answer;
    }

    QStringList informations;
    QStringList errors;
    QStringList questions;
    bool answer = true;

private:
    TDataModule1& data_;
};

// The note and producer windows over an archive of their own, in a working folder of their own.
class NotesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // If the temporary folder could not be created, the ASSERT ends SetUp before the directory
        // or the archive is touched.
        ASSERT_TRUE(folder.isValid());
        // The previous directory is saved before the change, so TearDown can restore it for the
        // next test.
        savedFolder_ = QDir::currentPath();
        QDir::setCurrent(folder.path());
        DatabaseAlias alias;
        // The current directory is now the folder. Any relative path that the code under test
        // writes therefore lands beside this archive file and is removed with it.
        alias.sqliteFile = folder.filePath(QStringLiteral("orvdata"));
        // On failure, the message carries the module's own error text.
        ASSERT_TRUE(data.open(alias)) << data.lastError().toStdString();
        window.show();
    }

    void TearDown() override { QDir::setCurrent(savedFolder_); }

    // A note under number num with the operator's number, the producer and two totals.
    void storeNote(int num, const QString& bolla, const QString& producer = QStringLiteral("1"),
                   std::int32_t tot1 = 300, std::int32_t tot2 = 100) {
        StoredNote note;
        note.num = num;
        // The fixed timestamp and program "01" keep every stored note the same apart from its
        // number, bolla, producer and totals.
        note.data = QDateTime(QDate(2024, 9, 12), QTime(10, 30));
        note.programma = QStringLiteral("01");
        note.bolla = bolla;
        note.produttore = producer;
        // With the defaults, the value 300 goes into tot[0][0] and 100 into tot[1][4].
        note.totals.tot[0][0] = tot1;
        note.totals.tot[1][4] = tot2;
        ASSERT_TRUE(data.storeNote(note)) << data.lastError().toStdString();
    }

    void storeProgram(const QString& code) {
        ProgramRecord program;
        program.code = code;
        program.description = QStringLiteral("Mele ") + code;
        // Each threshold is 50 + 10·i + q. For example, quality 1 and threshold 2 give 50 + 20 + 1
        // = 71, so no two qualities share a row of values.
        for (int q = 0; q < kProgramQualities; ++q)
            for (int i = 0; i < kProgramThresholds; ++i)
                program.thresholds[q][i] = QString::number(50 + 10 * i + q);
        // Names are filled for the first quality only. For code "05" they read "05-1", "05-2" and
        // so on.
        for (int c = 0; c < kProgramCalibres; ++c)
            program.names[0][c] = code + QLatin1Char('-') + QString::number(c + 1);
        // The leading :: calls the free storeProgram rather than this member. An empty string
        // means it succeeded.
        ASSERT_EQ(::storeProgram(data, program), QString());
    }

    QList<int> storedNumbers() {
        QList<int> numbers;
        // The numbers come back in the order listRows gives them.
        for (const Row& row : data.listRows(TableId::Bolle))
            numbers << row.value(QStringLiteral("num")).toInt();
        return numbers;
    }

    static QStringList lines(QWidget& list) {
        QStringList texts;
        auto* box = list.findChild<QListWidget*>(QStringLiteral("ListaBox"));
        for (int i = 0; i < box->count(); ++i)
            texts << box->item(i)->text();
        return texts;
    }

    // Clicks the one line of the list that starts with this text.
    static void pick(QWidget& list, const QString& start) {
        auto* box = list.findChild<QListWidget*>(QStringLiteral("ListaBox"));
        // Exactly one item must match the prefix. Because noteLine pads to four places,
        // noteLine(1) gives "   1 ", which does not match the line of note 10, "  10 ".
        const QList<QListWidgetItem*> found = box->findItems(start, Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << start.toStdString();
        // The click lands on the centre of the item's rectangle inside the viewport, which is
        // where a user's click would select it.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(found.first()).center());
    }

    // The line of note num: its number right-aligned in four places, then a blank.
    static QString noteLine(int num) { return QStringLiteral("%1 ").arg(num, 4); }
    // producerLine(7) gives "(   7) ".
    static QString producerLine(int code) { return QStringLiteral("(%1) ").arg(code, 4); }

    // A missing child records a non-fatal failure that names the object and returns nullptr. The
    // test itself keeps running.
    template <class Widget> static Widget* child(QWidget& window, const QString& name) {
        auto* found = window.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // A QLineEdit of that name is tried first. Only if none exists is a QLabel looked up.
    static QString text(QWidget& window, const QString& name) {
        if (auto* edit = window.findChild<QLineEdit*>(name))
            return edit->text();
        return child<QLabel>(window, name)->text();
    }

    // Types over the whole field and leaves it with Tab; a field on another page is reached
    // through its tab first.
    static void typeInto(QWidget& window, const QString& name, const QString& typed) {
        auto* edit = child<QLineEdit>(window, name);
        // Only the first QTabWidget that findChild returns is searched for the page that holds the
        // field.
        if (auto* pages = window.findChild<QTabWidget*>()) {
            for (int i = 0; i < pages->count(); ++i)
                if (pages->widget(i)->isAncestorOf(edit))
                    pages->setCurrentIndex(i);
        }
        // The window is activated and the field focused so the key events reach it. selectAll
        // makes the typed text replace the old text, and Tab moves focus out so the field's leave
        // handling runs.
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    static void save(QWidget& window) {
        QTest::mouseClick(child<QPushButton>(window, QStringLiteral("Salva")), Qt::LeftButton);
    }

    // Members are built in this order: folder, data, host on data, window, then producers and
    // notes on host and window. Each one exists before it is handed to the next, and they are
    // destroyed in reverse order.
    QTemporaryDir folder;
    TDataModule1 data;
    RecordingNoteHost host{data};
    MachineSettings settings;
    QWidget window;
    ProducerActions producers{host, &window};
    NoteActions notes{host, settings, producers, &window};

private:
    QString savedFolder_;
};
