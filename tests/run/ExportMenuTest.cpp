/*
 * Drives the export entries of the notes menu in a running main window and reads the file written
 * into the export folder. Each test stores five dated notes and then chooses an entry. The date
 * filter is worked from a timer that is set before the entry is chosen. exported() turns the file
 * named for today's date into the list of first fields (the notes' bolla values, N1 to N5), or
 * nothing when there is no file.
 */
#include "ExportFile.h"
#include "RegionalFormats.h"
#include "RunFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

const QDate kMarch2(2026, 3, 2);

class ExportMenu : public RunFixture {
protected:
    // The window started with notes on 2, 3 and 4 March, yesterday and today, and its export
    // folder set.
    void startWithNotes() {
        ASSERT_TRUE(folder.isValid());
        start();
        machineSettings().direxp = folder.path();
        const QDate today = QDate::currentDate();
        // Three notes on 2-4 March, one late yesterday and one a second after today's midnight,
        // numbered 1 to 5 in this order, so a daily export must take N5 alone.
        const QDateTime dates[] = {
            QDateTime(kMarch2, QTime(9, 0)), QDateTime(kMarch2.addDays(1), QTime(18, 0)),
            QDateTime(kMarch2.addDays(2), QTime(9, 0)), QDateTime(today.addDays(-1), QTime(23, 0)),
            QDateTime(today, QTime(0, 0, 1))};
        int num = 0;
        for (const QDateTime& when : dates) {
            StoredNote note;
            note.num = ++num;
            note.data = when;
            note.bolla = QStringLiteral("N%1").arg(num);
            ASSERT_TRUE(window->data().storeNote(note)) << window->data().lastError().toStdString();
        }
    }

    QString todaysFile() const {
        return QDir(folder.path()).filePath(exportFileName(QDate::currentDate()));
    }

    // The note numbers in today's file, line by line; nothing when there is no file.
    std::optional<QStringList> exported() const {
        QFile file(todaysFile());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList notes;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                notes << QString::fromLatin1(line.left(line.indexOf(','))).trimmed();
        return notes;
    }

    // Runs the operator's work in the date filter once it is up.
    void inDateFilter(std::function<void(QDialog&)> work) {
        // A zero-time single shot runs once events are processed, which happens inside the modal
        // dialog's own loop, so the work reaches the dialog while the menu choice is still waiting
        // on it.
        QTimer::singleShot(0, [work = std::move(work)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The closing menu may hand the activation back to the main window offscreen.
            if (dialog)
                dialog->activateWindow();
            if (!dialog || !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); })) {
                ADD_FAILURE() << "the date filter is not up";
                if (dialog)
                    dialog->reject();
                return;
            }
            work(*dialog);
        });
    }

    // Tabs into the picker and types the day's digits; each part moves on to the next when full.
    static void typeDay(QDialog& dialog, const char* picker, const QDate& day) {
        auto* edit = dialog.findChild<QDateEdit*>(QLatin1String(picker));
        edit->setFocus(Qt::TabFocusReason);
        // Dropping the '/' of the short date leaves only digits, for example 03032026 for 3 March
        // in a day/month/year format, typed part by part into the edit.
        QTest::keyClicks(edit, shortDate(day).remove(QLatin1Char('/')));
    }

    QTemporaryDir folder;
};

TEST_F(ExportMenu, DailyExportWritesTheNotesOfToday) {
    startWithNotes();
    choose("MenuBolle", "EsportaGiornaliero");
    EXPECT_EQ(exported(), QStringList{QStringLiteral("N5")});
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
}

TEST_F(ExportMenu, ExportByDatesTakesTheDaysTypedInTheFilter) {
    startWithNotes();
    bool greyedWhileReversed = false;
    inDateFilter([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Esporta Bolle con filtro per DATA"));
        auto* exportButton = dialog.findChild<QPushButton*>(QStringLiteral("ESPORTA"));
        // The end date goes in first; the button must be greyed at that point, and after 2 March
        // is typed as the start, the range 2-3 March exports N1 and N2.
        typeDay(dialog, "DateTimePicker2", kMarch2.addDays(1));
        greyedWhileReversed = !exportButton->isEnabled();
        typeDay(dialog, "DateTimePicker1", kMarch2);
        QTest::mouseClick(exportButton, Qt::LeftButton);
    });
    choose("MenuBolle", "EsportaPerDate");
    EXPECT_TRUE(greyedWhileReversed);
    EXPECT_EQ(exported(), (QStringList{QStringLiteral("N1"), QStringLiteral("N2")}));
}

TEST_F(ExportMenu, CancelledFilterWritesNothing) {
    startWithNotes();
    inDateFilter([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    choose("MenuBolle", "EsportaPerDate");
    EXPECT_FALSE(exported());
}

TEST_F(ExportMenu, MissingFolderIsReportedAndNothingIsWritten) {
    startWithNotes();
    // A folder that does not exist inside the temporary folder: one error must name it, and the
    // temporary folder must stay empty, so nothing was created in its place.
    const QString missing = folder.filePath(QStringLiteral("as400"));
    machineSettings().direxp = missing;
    choose("MenuBolle", "EsportaGiornaliero");
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].contains(missing)) << boxes.errors[0].toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

class ExportAtQuit : public ExportMenu, public testing::WithParamInterface<bool> {};

TEST_P(ExportAtQuit, QuitAsksAndExportsTheDayOnYes) {
    startWithNotes();
    // The parameter is the answer given to the export question at quit: Yes writes today's file
    // with N5, No writes none.
    boxes.answer = GetParam();
    window->quit();
    ASSERT_TRUE(settle());
    EXPECT_EQ(boxes.questions, QStringList{QStringLiteral("Vuoi esportare i dati verso AS400 ?")});
    if (GetParam())
        EXPECT_EQ(exported(), QStringList{QStringLiteral("N5")});
    else
        EXPECT_FALSE(exported());
}

INSTANTIATE_TEST_SUITE_P(Answers, ExportAtQuit, testing::Bool(),
                         [](const auto& info) { return info.param ? "Yes" : "No"; });

} // namespace
