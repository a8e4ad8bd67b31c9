// Times one delivery note drawn by the report routine into a PDF file (in memory) and into a
// picture at 300 dpi, the two ends of what a print costs the user-interface thread.
#include "GradeSheet.h"
#include "MedianTime.h"
#include "NotePage.h"
#include "SampleLot.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const StoredNote note = sampleNote(18500);
    const SheetContext context{kPrinted, QStringLiteral("."), QStringLiteral("Orv bench")};
    const ReportDocument page =
        gradeSheetDocument(noteSheet({note, computeNoteFields(note.totals)}, sampleProgram(),
                                     NoteReport::stp_totpart, context),
                           QStringLiteral("Bolla 128"));

    qint64 pdfBytes = 0;
    const double pdfMs = medianMs(30, [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writeReportPdf(buffer, page);
        pdfBytes = buffer.size();
    });
    QSize imageSize;
    const double imageMs = medianMs(15, [&] { imageSize = renderReport(page, 300).size(); });

    std::printf("Delivery note (lot-total form, 60 calibre lines)\n");
    std::printf("  to PDF:            %7.1f ms  (median of 30; %lld bytes)\n", pdfMs,
                static_cast<long long>(pdfBytes));
    std::printf("  to a 300 dpi image: %6.1f ms  (median of 15; %d x %d pixels)\n", imageMs,
                imageSize.width(), imageSize.height());
    return 0;
}
