#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QIODevice;
class QPaintDevice;
class QPainter;
class ReportCanvas;

// A report ready to go out: the name the print queue and the PDF file carry, and the routine
// that draws its one page on a canvas.
struct ReportDocument {
    QString name;
    std::function<void(ReportCanvas&)> draw;
};

// Draws the page on a painter that is active on the device, mapped so that the A4 page fills
// the device (kept in proportion; a printer must be set to full page).
void drawReport(QPainter& painter, const QPaintDevice& device, const ReportDocument& document);

// The page as a PDF file written to the device (A4, no margins of its own); empty on success,
// else why not.
QString writeReportPdf(QIODevice& file, const ReportDocument& document);
// The same PDF drawn in memory, so that only a whole one is handed on (to a file or a client);
// empty when it could not be drawn, with the reason in problem.
QByteArray reportPdfBytes(const ReportDocument& document, QString& problem);
// The page as a picture at this resolution, on white.
QImage renderReport(const ReportDocument& document, int dotsPerInch);
