/*
 * Implements ReportPrinter on Qt's QPrinter, using one lazily created A4 printer for ordinary
 * prints plus a one-shot printer filled in by the print dialog. print and preview each move
 * chosen_ into a local, so the dialog's settings serve the next call and are then discarded.
 * printReport sets the copy count and draws the pages.
 */
#include "SystemPrinter.h"

#include "ReportDocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

namespace {

std::unique_ptr<QPrinter> a4Printer() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    // Full page lets drawReport place the canvas from the paper's edge instead of inside the
    // printer's margins.
    printer->setFullPage(true);
    return printer;
}

} // namespace

SystemPrinter::SystemPrinter(QWidget* parent)
    : QObject(parent)
    , parent_(parent) {}

SystemPrinter::~SystemPrinter() = default;

QPrinter& SystemPrinter::printer() {
    // The printer is created on first use only, so constructing a SystemPrinter does not touch the
    // print system.
    if (!printer_)
        printer_ = a4Printer();
    return *printer_;
}

QString SystemPrinter::print(const ReportDocument& document) {
    // Moving chosen_ out empties it even on the early return below, so a failed print still drops
    // the dialog's settings.
    const std::unique_ptr<QPrinter> chosen = std::move(chosen_);
    QPrinter& target = chosen ? *chosen : printer();
    // Without a printer of the system Qt falls back to a PDF file nobody named.
    if (target.printerName().isEmpty() && target.outputFileName().isEmpty())
        return SystemPrinter::tr("nessuna stampante installata");
    target.setDocName(document.name);
    // A dialog printer keeps the copy count the operator chose there; otherwise copies_ applies.
    return printReport(target, document, chosen ? chosen->copyCount() : copies_);
}

void SystemPrinter::preview(const ReportDocument& document) {
    const std::unique_ptr<QPrinter> chosen = std::move(chosen_);
    QPrinter& target = chosen ? *chosen : printer();
    target.setDocName(document.name);
    // A dialog printer keeps its own copy count here too.
    if (!chosen)
        target.setCopyCount(copies_);
    QPrintPreviewDialog dialog(&target, parent_);
    dialog.setObjectName(QStringLiteral("AnteprimaStampa"));
    dialog.setWindowTitle(document.name);
    // The lambda keeps a reference to document, which stays valid because exec() returns before
    // preview does.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* shown) {
        QPainter painter(shown);
        drawReport(painter, *shown, document);
    });
    dialog.exec();
}

bool SystemPrinter::choose(QWidget* parent) {
    std::unique_ptr<QPrinter> chosen = a4Printer();
    // The dialog opens with the current copies preselected.
    chosen->setCopyCount(copies_);
    QPrintDialog dialog(chosen.get(), parent ? parent : parent_);
    dialog.setObjectName(QStringLiteral("SceltaStampante"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen_ = std::move(chosen);
    return true;
}

QString printReport(QPrinter& printer, const ReportDocument& document, int copies) {
    // A copies setting below 1 (a hand-edited ncopie) still prints the note once.
    copies = std::max(copies, 1);
    printer.setCopyCount(copies);
    // Where the print system makes the copies, one page goes out and it prints it copies times.
    const int drawn = printer.supportsMultipleCopies() ? 1 : copies;
    QPainter painter;
    if (!painter.begin(&printer))
        return SystemPrinter::tr("la stampante %1 non accetta la stampa")
            .arg(printer.printerName());
    for (int copy = 0; copy < drawn; ++copy) {
        if (copy > 0)
            printer.newPage();
        drawReport(painter, printer, document);
    }
    painter.end();
    return {};
}
