/*
 * Checks the output paths of one sample page, the installation report for default settings at a
 * fixed time. The page is written as a PDF file, printed through a file-backed `QPrinter`,
 * rendered to an image, and shown in `SystemPrinter`'s preview dialog. The external tools pdfinfo
 * and pdftotext read the files back.
 */
#include "MachineSettings.h"
#include "PrintedPages.h"
#include "ReportArchive.h"
#include "ReportCanvas.h"
#include "ShownInstallation.h"
#include "SystemPrinter.h"
#include "printinstall.h"

#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A fixed date and time keeps the page the same on every run.
ReportDocument samplePage() {
    return Tprint_Install::QuickRep_inst(shownInstallation(MachineSettings()),
                                         QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
}

// The exit status is not checked: if the tool is missing, the text is empty and the expectations
// on it fail.
QString pdfInfo(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(30000);
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

TEST(ReportOutput, PdfFileIsOneA4Page) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("page.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(writeReportPdf(file, samplePage()), QString());
    file.close();
    const QString info = pdfInfo(file.fileName());
    EXPECT_TRUE(onOneLine(info, {"Pages:", "1"})) << info.toStdString();
    // 595 × 842 points is A4 at 72 points per inch.
    EXPECT_TRUE(onOneLine(info, {"Page size:", "595 x 842 pts (A4)"})) << info.toStdString();
}

TEST(ReportOutput, PrinterGetsEveryCopyWhenItCannotMakeThemItself) {
    // copies asked -> pages drawn; below 1 is a hand-edited setting that still prints once.
    for (const auto& [copies, pages] : {std::pair{3, 3}, std::pair{0, 1}}) {
        SCOPED_TRACE(copies);
        QTemporaryDir folder;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
        printer.setFullPage(true);
        // A file-backed printer cannot make copies itself, so `printReport` has to draw each copy.
        // This assertion guards that premise.
        ASSERT_FALSE(printer.supportsMultipleCopies());
        ASSERT_EQ(printReport(printer, samplePage(), copies), QString());
        const QString text = pdfText(printer.outputFileName());
        // Every copy repeats the heading once, so its count is the number of pages drawn.
        EXPECT_EQ(text.count(QStringLiteral("STAMPA INSTALLAZIONE")), pages) << text.toStdString();
    }
}

TEST(ReportOutput, ImageIsTheWholePageAtItsResolution) {
    const QImage image = renderReport(samplePage(), 150);
    // At 150 dpi, A4 (8.27 × 11.69 in) gives 1240 × 1754 pixels.
    EXPECT_EQ(image.size(), QSize(1240, 1754));
    // Something is drawn inside the margins, nothing on them.
    int inked = 0;
    // Sampling every fourth pixel in both directions is enough to find ink without reading the
    // whole image.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ++inked;
                // The left margin is scaled from canvas units to image pixels, with 2 pixels of
                // slack for rounding and antialiasing.
                EXPECT_GE(x, 1240 * ReportCanvas::kMargin / ReportCanvas::kWidth - 2);
            }
    EXPECT_GT(inked, 100);
}

TEST(ReportOutput, PreviewShowsThePageOnScreen) {
    SystemPrinter printer;
    bool shown = false;
    // `preview` runs a modal dialog. The zero-delay timer fires inside its event loop, records
    // whether the named preview dialog is active, and rejects it so `preview` returns.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        shown = dialog != nullptr && dialog->objectName() == "AnteprimaStampa";
        if (dialog != nullptr)
            dialog->reject();
    });
    printer.preview(samplePage());
    EXPECT_TRUE(shown);
}

} // namespace
