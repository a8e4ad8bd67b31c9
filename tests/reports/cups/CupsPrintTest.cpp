/*
 * Prints note 15 from the list through the system printer and checks what the default CUPS queue
 * made of it: one page of A4 size, as pdfinfo reports it. The CupsQueue fixture supplies the
 * archive, the output folder and the PDFs already in it, so notePdf finds only the file this test
 * caused, which the test removes at the end.
 */
#include "CupsQueue.h"
#include "PrintedPages.h"
#include "ReportArchive.h"
#include "SystemPrinter.h"
#include "printboll.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST_F(CupsQueue, NoteGoesThroughTheDefaultQueueAndComesOutAsAnA4Page) {
    SystemPrinter printer;
    QStringList errors;
    TPrint_boll printing(archive.data, printer,
                         {[](const QString&) {}, [&errors](const QString& e) { errors << e; }});
    printing.printNoteFromList(15, false, false);
    ASSERT_EQ(errors, QStringList());

    const QString produced = notePdf();
    ASSERT_FALSE(produced.isEmpty()) << "no new PDF in " << out.path().toStdString();
    // The file may still be written: wait until pdfinfo reads it whole.
    QString info;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QProcess pdfinfo;
            pdfinfo.start(QStringLiteral("pdfinfo"), {produced});
            pdfinfo.waitForFinished(30000);
            info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
            return pdfinfo.exitCode() == 0;
        },
        30000));
    EXPECT_TRUE(onOneLine(info, {"Pages:", "1"})) << info.toStdString();
    // 595 x 842 points is A4: 210 and 297 mm at 72 points per inch give 595.3 and 841.9.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();
    QFile::remove(produced);
}

} // namespace
