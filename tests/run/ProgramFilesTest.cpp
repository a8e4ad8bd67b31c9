/*
 * Drives the "Programmi" menu's export and import in the running program. archive seeds programs
 * straight into the data module. whenShown steps for the export list, the file dialog and the
 * overwrite question are armed before choose triggers the menu action, because trigger returns
 * only after those modal windows close. Results are read back from the written file or from the
 * archive, while the fixture's boxes collect the error texts and questions shown and set the
 * answer given to questions.
 */
#include "FullDisk.h"
#include "ModalWindow.h"
#include "ProgramExportDialog.h"
#include "ProgramFile.h"
#include "ProgramStore.h"
#include "RunFixture.h"
#include "programs/ProgramSamples.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

// "Esporta…" and "Importa…" of "Programmi", driven as the operator does: the list of programs
// to write, the file dialog, the question before storing.
class ProgramFilesMenu : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // The temporary folder for the files is checked only after the fixture's own setup.
        ASSERT_TRUE(files.isValid());
    }

    void archive(const QVector<ProgramRecord>& programs) {
        // A failed assertion here ends only this helper, not the calling test.
        for (const ProgramRecord& p : programs)
            ASSERT_EQ(storeProgram(window->data(), p), QString());
    }

    QStringList archivedCodes() {
        QStringList codes;
        for (const ProgramEntry& entry : programList(window->data()))
            codes << entry.code;
        return codes;
    }

    QString filePath(const QString& name) const { return QDir(files.path()).filePath(name); }

    // The action must exist and be enabled; trigger then runs the whole menu command, modal
    // windows included, before returning.
    void choose(const char* entry) {
        QAction* action = window->findChild<QAction*>(QLatin1String(entry));
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    // Picks this file in the next file dialog.
    void pickFile(const QString& path) {
        whenShown<QFileDialog>(window.get(), [path](QFileDialog& dialog) {
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }

    // Unticks the programs with these codes in the export list, then OK.
    void untickAndConfirm(const QStringList& codes) {
        whenShown<ProgramExportDialog>(window.get(), [codes](ProgramExportDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>(QStringLiteral("ProgrammiDaEsportare"));
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                EXPECT_EQ(item->checkState(), Qt::Checked) << "all ticked at first";
                // The first two characters of each row are the program code matched against the
                // codes given.
                if (codes.contains(item->text().left(2)))
                    item->setCheckState(Qt::Unchecked);
            }
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
    }

    QTemporaryDir files;
};

TEST_F(ProgramFilesMenu, ExportWritesTheProgramsTicked) {
    start();
    archive({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele")),
             sampleProgram(QStringLiteral("02"), QStringLiteral("Pere; Kaiser")),
             sampleProgram(QStringLiteral("03"), QStringLiteral("Kiwi"))});
    // Both steps are armed before the menu action: the export list opens first, then the file
    // dialog.
    untickAndConfirm({QStringLiteral("02")});
    pickFile(filePath(QStringLiteral("scelti")));
    choose("ProgrammiEsporta");
    EXPECT_EQ(boxes.errors, QStringList());
    const ProgramFileReading reading =
        readProgramFileAt(filePath(QStringLiteral("scelti.orvprog")), 0);
    ASSERT_EQ(reading.problem, QString());
    ASSERT_EQ(reading.programs.size(), 2);
    // With 02 unticked, the file holds 01 and 03 in that order, each equal to its archived record.
    EXPECT_EQ(reading.programs[0], *findProgram(window->data(), QStringLiteral("01")));
    EXPECT_EQ(reading.programs[1], *findProgram(window->data(), QStringLiteral("03")));
}

TEST_F(ProgramFilesMenu, AnExportThatCannotBeWrittenKeepsTheOldFileAndSaysSo) {
    start();
    archive({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele"))});
    const QString path = filePath(QStringLiteral("vecchio.orvprog"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file\n");
    }
    // Kept until the test ends, so the export below cannot write into this folder.
    const FullDisk disk(files.path().toStdString());
    untickAndConfirm({});
    // The file dialog asks before overwriting an existing file.
    whenShown<QFileDialog>(window.get(), [this, path](QFileDialog& dialog) {
        // The overwrite question opens from within the dialog's accept, so its step must be armed
        // before accept is called.
        whenShown<QMessageBox>(window.get(),
                               [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();
    });
    choose("ProgrammiEsporta");
    // Exactly one error box, naming the file, and the old contents left byte for byte.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors[0].startsWith(
        QStringLiteral("Programmi non esportati: il file di prima resta com'era.")));
    EXPECT_TRUE(boxes.errors[0].contains(path)) << boxes.errors[0].toStdString();
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old file\n"));
}

TEST_F(ProgramFilesMenu, ImportAsksBeforeReplacingAndNoStoresNothing) {
    start();
    const ProgramRecord old = sampleProgram(QStringLiteral("01"), QStringLiteral("Vecchio"));
    archive({old});
    const ProgramRecord replacing =
        sampleProgram(QStringLiteral("01"), QStringLiteral("Nuovo"), 70);
    const ProgramRecord added = sampleProgram(QStringLiteral("02"), QStringLiteral("Pere"));
    const QString path = filePath(QStringLiteral("nuovi.orvprog"));
    ASSERT_EQ(writeProgramFile(path, {replacing, added}, 0), QString());

    // The same file is imported twice: first answered No, which must leave old 01 alone and add no
    // 02, then Yes, which replaces 01 and adds 02.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // Cleared each round so the count of one question belongs to this import alone.
        boxes.questions.clear();
        boxes.answer = yes;
        pickFile(path);
        choose("ProgrammiImporta");
        ASSERT_EQ(boxes.questions.size(), 1);
        // The question lists added programs, then replaced ones with the old name followed by the
        // new one.
        EXPECT_TRUE(boxes.questions[0].contains(
            QStringLiteral("Aggiunti:\n02  Pere\nSostituiti:\n01  Vecchio (ora: Nuovo)")))
            << boxes.questions[0].toStdString();
        EXPECT_EQ(*findProgram(window->data(), QStringLiteral("01")), yes ? replacing : old);
        EXPECT_EQ(archivedCodes(), yes ? QStringList({QStringLiteral("01"), QStringLiteral("02")})
                                       : QStringList({QStringLiteral("01")}));
    }
    EXPECT_EQ(boxes.errors, QStringList());
}

TEST_F(ProgramFilesMenu, ABadFileIsNamedByItsLineAndStoresNothing) {
    start();
    QByteArray badCode =
        programFileText({sampleProgram(QStringLiteral("01"), QStringLiteral("Mele")),
                         sampleProgram(QStringLiteral("02"), QStringLiteral("Pere"))},
                        0);
    badCode.replace("program;02;Pere", "program;100;Pere");
    const struct {
        const char* name;
        QByteArray text;
        const char* error;
    } cases[] = {
        {"a bad code", badCode,
         "Nessun programma importato.\nRiga 11 del file: \"program;100;Pere\"\nil codice"},
        {"no program", "orv-programs 1\nend;0\n",
         "Nessun programma importato.\nRiga 2 del file: \"end;0\"\nil file non contiene alcun "
         "programma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.errors.clear();
        const QString path = filePath(QStringLiteral("rotto.orvprog"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        pickFile(path);
        choose("ProgrammiImporta");
        // Questions are not cleared between cases, so this holds only if neither bad file reached
        // the question.
        EXPECT_TRUE(boxes.questions.isEmpty());
        ASSERT_EQ(boxes.errors.size(), 1);
        EXPECT_TRUE(boxes.errors[0].startsWith(QString::fromUtf8(c.error)))
            << boxes.errors[0].toStdString();
        EXPECT_TRUE(archivedCodes().isEmpty());
    }
}

} // namespace
