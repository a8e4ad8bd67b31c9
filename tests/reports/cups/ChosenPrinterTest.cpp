#include "CupsQueue.h"
#include "PrintedPages.h"
#include "QtPrinting.h"
#include "ReportArchive.h"
#include "SystemPrinter.h"
#include "printboll.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The operator's choices in the system print dialog, made as soon as it is up: "Print to File"
// into the file, two copies, then the dialog's print button.
void printToFileInTheDialog(const QString& file, QString* seen) {
    QTimer::singleShot(0, [file, seen] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            *seen = QStringLiteral("no print dialog");
            return;
        }
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        const int toFile = printers ? printers->count() - 1 : -1; // the last entry, after a line
        if (!name || toFile < 0) {
            *seen = QStringLiteral("no printer list or file field");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(toFile);
        *seen = printers->currentText();
        name->setText(file);
        if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies")))
            copies->setValue(2);
        dialog->accept();
    });
}

TEST_F(CupsQueue, PrintDialogsFileServesOneReportAndTheNextNoteGoesToTheDefaultQueue) {
    SystemPrinter printer;
    TPrint_boll printing(archive.data, printer, {[](const QString&) {}, [](const QString&) {}});

    // A report printed to a file chosen in the dialog, with the copies the dialog says.
    QTemporaryDir folder;
    const QString chosen = folder.filePath(QStringLiteral("scelta.pdf"));
    QString seen;
    printToFileInTheDialog(chosen, &seen);
    ASSERT_TRUE(printer.choose(nullptr)) << seen.toStdString();
    const ReportDocument report{QStringLiteral("Scelta"), [](ReportCanvas&) {}};
    ASSERT_EQ(printer.print(report), QString()) << seen.toStdString();
    ASSERT_TRUE(QFileInfo::exists(chosen)) << seen.toStdString();
    const QDateTime written = QFileInfo(chosen).lastModified();
    const qint64 size = QFileInfo(chosen).size();

    // The note of the end of a lot, after it: the default queue, not the file.
    std::optional<PrintOutcome> outcome;
    printing.requestNotePrint(15, 1, false, [&outcome](const PrintOutcome& o) { outcome = o; });
    ASSERT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 10000));
    EXPECT_TRUE(outcome->printed()) << outcome->notPrinted.toStdString();
    const QString produced = notePdf();
    EXPECT_FALSE(produced.isEmpty()) << "the note did not reach the default queue";
    EXPECT_EQ(QFileInfo(chosen).lastModified(), written) << "the note went into the chosen file";
    EXPECT_EQ(QFileInfo(chosen).size(), size);
    EXPECT_EQ(printer.copies(), 1) << "the dialog's copies stayed for the reports after it";
    if (!produced.isEmpty())
        QFile::remove(produced);
}

} // namespace
