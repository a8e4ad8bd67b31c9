/*
 * Turns a ReportDocument into output on any paint device. drawReport maps the fixed ReportCanvas
 * coordinate space onto the device, and the PDF writer, the in-memory PDF and the image all draw
 * through it. writeReportPdf needs a device that is already open. reportPdfBytes opens a buffer
 * itself and returns the bytes only when drawing succeeded.
 */
#include "ReportDocument.h"

#include "ReportCanvas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void drawReport(QPainter& painter, const QPaintDevice& device, const ReportDocument& document) {
    // The smaller ratio keeps the page in proportion. For example, with ratios 1.5 for width and
    // 1.2 for height, the scale is 1.2 and the page leaves blank space at the right.
    const double scale = std::min(double(device.width()) / ReportCanvas::kWidth,
                                  double(device.height()) / ReportCanvas::kHeight);
    // The window is in canvas units and the viewport in device pixels, anchored top-left, so
    // drawing code never sees the device resolution.
    painter.setWindow(0, 0, ReportCanvas::kWidth, ReportCanvas::kHeight);
    painter.setViewport(0, 0, qRound(ReportCanvas::kWidth * scale),
                        qRound(ReportCanvas::kHeight * scale));
    painter.setRenderHint(QPainter::Antialiasing);
    ReportCanvas canvas(painter);
    document.draw(canvas);
}

QString writeReportPdf(QIODevice& file, const ReportDocument& document) {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(document.name);
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&writer))
        return QCoreApplication::translate("ReportDocument", "il file PDF non si apre");
    drawReport(painter, writer, document);
    painter.end();
    return {};
}

QByteArray reportPdfBytes(const ReportDocument& document, QString& problem) {
    QBuffer pdf;
    problem = pdf.open(QIODevice::WriteOnly)
                  ? writeReportPdf(pdf, document)
                  : QCoreApplication::translate("ReportDocument", "il file PDF non si apre");
    // On failure the buffer's partial contents are dropped, so a caller never receives part of a
    // PDF.
    return problem.isEmpty() ? pdf.data() : QByteArray();
}

QImage renderReport(const ReportDocument& document, int dotsPerInch) {
    const QSize size = QPageSize(QPageSize::A4).sizePixels(dotsPerInch);
    QImage image(size, QImage::Format_RGB32);
    // There are 0.0254 metres in an inch, so 300 dpi gives 11811 dots per metre.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawReport(painter, image, document);
    return image;
}
