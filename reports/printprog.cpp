/*
 * Draws a program's page and sends it to a ReportPrinter to print or preview. The page has the
 * code, date and description above per-quality blocks of calibre names and weight ranges.
 * drawQualityBlocks asks the lambda for each cell by quality, calibre and column index.
 * printListed looks the program up and opens the print dialog before printing.
 */
#include "printprog.h"

#include "ProgramStore.h"
#include "QualityBlocks.h"
#include "RegionalFormats.h"
#include "ReportCanvas.h"
#include "ReportPrinter.h"

#include <QCoreApplication>

namespace {

constexpr int kLeft = ReportCanvas::kMargin;

} // namespace

void drawProgramPage(ReportCanvas& canvas, const ProgramRecord& program, const QString& QRdata) {
    canvas.setFont(12, true);
    canvas.label(QRect(kLeft, 100, 330, 70), Qt::AlignLeft | Qt::AlignVCenter,
                 TPrint_Prog::tr("Programma :"));
    canvas.text(QRect(kLeft + 330, 100, 300, 70), Qt::AlignLeft | Qt::AlignVCenter, program.code);
    canvas.setFont(10);
    canvas.label(QRect(1200, 100, 150, 70), Qt::AlignLeft | Qt::AlignVCenter,
                 TPrint_Prog::tr("Data :"));
    canvas.text(QRect(1350, 100, 650, 70), Qt::AlignLeft | Qt::AlignVCenter, QRdata);
    canvas.label(QRect(kLeft, 200, 250, 60), Qt::AlignLeft | Qt::AlignVCenter,
                 TPrint_Prog::tr("Descrizione:"));
    canvas.setFont(10, true);
    canvas.text(QRect(kLeft + 250, 200, 1650, 60), Qt::AlignLeft | Qt::AlignVCenter,
                program.description);
    canvas.rule(290);

    const QVector<BlockColumn> columns{{TPrint_Prog::tr("calibro"), 40, 400, Qt::AlignLeft},
                                       {TPrint_Prog::tr("Pesi"), 460, 440, Qt::AlignLeft}};
    drawQualityBlocks(canvas, 320, TPrint_Prog::tr("Qualita "), columns,
                      [&program](int q, int c, int column) {
                          if (column == 0)
                              return program.names[q][c];
                          return weightRange(program, q, c);
                      });
}

ReportDocument TPrint_Prog::QuickRep1(const ProgramRecord& program, const QDateTime& QRdata) {
    return {TPrint_Prog::tr("Programma %1").arg(program.code),
            [program, date = dateTimeText(QRdata)](ReportCanvas& canvas) {
                drawProgramPage(canvas, program, date);
            }};
}

QString TPrint_Prog::printListed(TDataModule1& data, const QString& code, bool preview,
                                 QWidget* parent) {
    const std::optional<ProgramRecord> program = findProgram(data, code);
    // A missing program or a cancelled dialog returns empty without printing. The lookup comes
    // first, so no dialog opens for an unknown code.
    if (!program || !printer_.choose(parent))
        return {};
    return print(*program, preview);
}

QString TPrint_Prog::print(const ProgramRecord& program, bool preview) {
    const ReportDocument document = QuickRep1(program, QDateTime::currentDateTime());
    if (preview) {
        printer_.preview(document);
        return {};
    }
    return printer_.print(document);
}
