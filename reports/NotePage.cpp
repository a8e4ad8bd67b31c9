/*
 * Draws one GradeSheet onto an A4 ReportCanvas from the top down: the heading down to y 500, the
 * four quality blocks laid out by drawQualityBlocks, the box of the five quality totals, the grand
 * total and, for a note, a footer at the page's foot. Every value comes already formatted, so
 * these routines only place strings. The sheet's runningTotals flag and its empty or filled
 * lotTotal and footer decide which parts appear. gradeSheetDocument wraps the drawing in a
 * document that holds its own copy of the sheet.
 */
#include "NotePage.h"

#include "QualityBlocks.h"
#include "ReportCanvas.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the language modules.
struct NotePage {
    Q_DECLARE_TR_FUNCTIONS(NotePage)
};

constexpr int kLeft = ReportCanvas::kMargin;
constexpr int kBodyWidth = ReportCanvas::kWidth - 2 * ReportCanvas::kMargin;

// A caption followed by its value, on one line.
void labelled(ReportCanvas& canvas, int x, int y, int labelWidth, int valueWidth, int height,
              const QString& label, const QString& value) {
    canvas.label(QRect(x, y, labelWidth, height), Qt::AlignLeft | Qt::AlignVCenter, label);
    canvas.text(QRect(x + labelWidth, y, valueWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                value);
}

// Returns a fixed 500 because the program description frame ends at 360 + 110 = 470; anything
// moved lower in the heading must move this value with it, or the blocks will overlap it.
int drawHeading(ReportCanvas& canvas, const GradeSheet& sheet) {
    canvas.setFont(16, true);
    canvas.label(QRect(kLeft, 100, kBodyWidth, 90), Qt::AlignCenter, NotePage::tr("STAMPA BOLLA"));
    canvas.setFont(10);
    labelled(canvas, kLeft, 200, 150, 700, 55, NotePage::tr("Data :"), sheet.printedAt);
    canvas.rule(270);

    const int y = 290;
    // One bold caption takes the place of both numbers; on a note the registration caption is
    // drawn even when the value is empty.
    if (sheet.runningTotals) {
        canvas.setFont(11, true);
        canvas.label(QRect(kLeft, y, 800, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     NotePage::tr("Totali Temporanei"));
    } else {
        canvas.setFont(10);
        labelled(canvas, kLeft, y, 260, 560, 60, NotePage::tr("Numero Bolla:"), sheet.noteNumber);
        labelled(canvas, 1000, y, 420, 580, 60, NotePage::tr("Numero Registrazione :"),
                 sheet.registration);
    }

    canvas.setFont(10);
    labelled(canvas, kLeft, 385, 420, 170, 60, NotePage::tr("Codice Programma :"),
             sheet.programCode);
    // The box runs from x 700 to the right margin, 2100 - 100 - 700 = 1300 wide. Its small caption
    // sits in the top strip, 365 to 405, and the description value sits below it, 405 to 465.
    const QRect description(700, 360, ReportCanvas::kWidth - kLeft - 700, 110);
    canvas.frame(description);
    canvas.setFont(7);
    canvas.label(description.adjusted(15, 5, -15, -65), Qt::AlignLeft | Qt::AlignTop,
                 NotePage::tr("Descrizione programma"));
    canvas.setFont(10, true);
    canvas.text(description.adjusted(15, 45, -15, -5), Qt::AlignLeft | Qt::AlignVCenter,
                sheet.programDescription);
    return 500;
}

// The frame is 5 × 50 + 20 = 270 high: five rows with 10 above and 10 below. Totals are
// right-aligned to kLeft + 780 and percents to kLeft + 1030.
void drawQualityTotals(ReportCanvas& canvas, const GradeSheet& sheet, int top) {
    constexpr int kRow = 50;
    canvas.frame(QRect(kLeft, top, kBodyWidth, 5 * kRow + 20));
    canvas.setFont(9);
    for (int q = 0; q < 5; ++q) {
        const int y = top + 10 + q * kRow;
        canvas.label(QRect(kLeft + 30, y, 300, kRow), Qt::AlignLeft | Qt::AlignVCenter,
                     NotePage::tr("Totale Q%1").arg(q + 1));
        canvas.text(QRect(kLeft + 330, y, 450, kRow), Qt::AlignRight | Qt::AlignVCenter,
                    sheet.qualityTotals[q]);
        canvas.text(QRect(kLeft + 830, y, 200, kRow), Qt::AlignRight | Qt::AlignVCenter,
                    sheet.qualityPercents[q]);
    }
}

void drawGrandTotal(ReportCanvas& canvas, const GradeSheet& sheet, int top) {
    canvas.setFont(11, true);
    labelled(canvas, kLeft, top, 400, 500, 70, NotePage::tr("Totale Generale"), sheet.grandTotal);
    // An empty lotTotal means this is not the lot-total report, so the whole second caption is
    // left out, not drawn blank.
    if (!sheet.lotTotal.isEmpty())
        labelled(canvas, 1000, top, 350, 650, 70, NotePage::tr("Totale Partita"), sheet.lotTotal);
}

} // namespace

void drawGradeSheet(ReportCanvas& canvas, const GradeSheet& sheet) {
    const int blocksTop = drawHeading(canvas, sheet);
    const int width = qualityBlockWidth();
    // Column lefts count from each block's left edge. The last column fills the block minus 20:
    // with a 930-wide block it starts at 780 and is 130 wide.
    const QVector<BlockColumn> columns{
        {NotePage::tr("calibro"), 20, 220, Qt::AlignLeft},
        {NotePage::tr("peso"), 240, 210, Qt::AlignLeft},
        {NotePage::tr("Totali"), 450, 320, Qt::AlignRight},
        {NotePage::tr("Perc."), 780, width - 800, Qt::AlignRight},
    };
    const int blocksBottom = drawQualityBlocks(
        canvas, blocksTop, NotePage::tr("QUALITA "), columns, [&sheet](int q, int c, int column) {
            const GradeSheet::Line& line = sheet.lines[q][c];
            const QString* cells[] = {&line.name, &line.range, &line.total, &line.percent};
            return *cells[column];
        });
    // The totals box starts 30 below the blocks and is 270 high. The grand total at +330 therefore
    // keeps another 30 gap under it.
    drawQualityTotals(canvas, sheet, blocksBottom + 30);
    drawGrandTotal(canvas, sheet, blocksBottom + 330);
    // The footer is bottom-aligned in a 50-high box that ends at the bottom margin, 2970 - 100 =
    // 2870.
    if (!sheet.footer.isEmpty()) {
        canvas.setFont(7);
        canvas.text(
            QRect(kLeft, ReportCanvas::kHeight - ReportCanvas::kMargin - 50, kBodyWidth, 50),
            Qt::AlignLeft | Qt::AlignBottom, sheet.footer);
    }
}

ReportDocument gradeSheetDocument(const GradeSheet& sheet, const QString& name) {
    // The sheet is captured by value, so the document can draw later, after the caller's sheet is
    // gone.
    return {name, [sheet](ReportCanvas& canvas) { drawGradeSheet(canvas, sheet); }};
}
