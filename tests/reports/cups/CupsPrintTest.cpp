#include "CupsState.h"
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

TEST(CupsPrint, NoteGoesThroughTheDefaultQueueAndComesOutAsAnA4Page) {
    const QMap<QString, QString> state = cupsState();
    if (state.contains(QStringLiteral("unavailable")))
        GTEST_SKIP() << "CUPS cannot run here: "
                     << state.value(QStringLiteral("unavailable")).toStdString();
    ASSERT_TRUE(state.contains(QStringLiteral("out"))) << "the CUPS script left no state";
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), "PDF");

    const QDir out(state.value(QStringLiteral("out")));
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ReportArchive archive;
    archive.storeProgram(QStringLiteral("05"), QStringLiteral("Mele golden"));
    archive.store(ReportArchive::note(15));
    SystemPrinter printer;
    QStringList errors;
    TPrint_boll printing(archive.data, printer,
                         {[](const QString&) {}, [&errors](const QString& e) { errors << e; }});
    printing.printNoteFromList(15, false, false);
    ASSERT_EQ(errors, QStringList());

    QString produced;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
                if (!before.contains(name) && name.contains(QStringLiteral("Bolla_15")))
                    produced = out.filePath(name);
            return !produced.isEmpty();
        },
        60000))
        << "no new PDF in " << out.path().toStdString();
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
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts"))) << info.toStdString();
    QFile::remove(produced);
}

} // namespace
