#pragma once

#include <QRect>
#include <QString>

class QFont;
class QPaintDevice;
class QPainter;

// The font (sized in pixels), made smaller until the text is no wider than width on the device.
QFont fittedFont(QFont font, const QString& text, int width, QPaintDevice* device);

// One A4 portrait page as the report routines draw it, in tenths of a millimetre from the
// paper's top left corner, whatever the device underneath (printer, PDF file, preview, image).
// The printable body keeps 10 mm from every edge.
class ReportCanvas {
public:
    static constexpr int kWidth = 2100;
    static constexpr int kHeight = 2970;
    static constexpr int kMargin = 100;

    // The painter is already mapped to the page (see drawReport).
    explicit ReportCanvas(QPainter& painter);

    static QRect body() { return {kMargin, kMargin, kWidth - 2 * kMargin, kHeight - 2 * kMargin}; }

    void setFont(double points, bool bold = false);
    // Text in the box, cut to it; flags as for QPainter::drawText (alignment).
    void text(const QRect& box, int flags, const QString& text);
    // A caption of the page: never cut, its font made smaller where a language needs more room
    // than the box gives.
    void label(const QRect& box, int flags, const QString& text);
    void frame(const QRect& box);
    void rule(int y);

private:
    QPainter& painter_;
};
