#include "ReportCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

constexpr double kTenthsPerPoint = 254.0 / 72.0;
constexpr int kLineWidth = 3; // 0.3 mm

} // namespace

ReportCanvas::ReportCanvas(QPainter& painter)
    : painter_(painter) {
    painter_.setPen(QPen(Qt::black, kLineWidth));
    painter_.setBrush(Qt::NoBrush);
    setFont(9);
}

void ReportCanvas::setFont(double points, bool bold) {
    // Sans serif as the system offers it (Arial where there is one); sized in page units, so that
    // a text takes the same room on every device.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(points * kTenthsPerPoint));
    font.setBold(bold);
    painter_.setFont(font);
}

void ReportCanvas::text(const QRect& box, int flags, const QString& text) {
    painter_.save();
    painter_.setClipRect(box);
    painter_.drawText(box, flags | Qt::TextSingleLine, text);
    painter_.restore();
}

QFont fittedFont(QFont font, const QString& text, int width, QPaintDevice* device) {
    // Text widths do not scale exactly with the size: step down until the text fits.
    while (font.pixelSize() > 1 && QFontMetrics(font, device).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void ReportCanvas::label(const QRect& box, int flags, const QString& caption) {
    const QFont font = painter_.font();
    painter_.setFont(fittedFont(font, caption, box.width(), painter_.device()));
    text(box, flags, caption);
    painter_.setFont(font);
}

void ReportCanvas::frame(const QRect& box) {
    painter_.drawRect(box);
}

void ReportCanvas::rule(int y) {
    painter_.drawLine(kMargin, y, kWidth - kMargin, y);
}
