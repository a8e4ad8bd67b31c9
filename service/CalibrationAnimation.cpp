#include "CalibrationAnimation.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kFrameMs = 80;
constexpr int kCupPitch = 28;
constexpr int kStepPixels = 4;
constexpr int kFrameWrap = 1000000; // about a day of frames; the sample then starts afresh

} // namespace

CalibrationAnimation::CalibrationAnimation(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("Animate1"));
    setMinimumSize(sizeHint());
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kFrameWrap;
        update();
    });
}

void CalibrationAnimation::start() {
    timer_.start();
    update();
}

void CalibrationAnimation::stop() {
    timer_.stop();
    update();
}

void CalibrationAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool running = isRunning();
    const QColor steel = running ? QColor(70, 90, 110) : QColor(160, 160, 160);
    const QColor fruit = running ? QColor(220, 120, 30) : QColor(190, 190, 190);
    const int w = width();
    const int chainY = height() - 16;

    // The load cell: a block under the middle of the chain.
    const QRect cell(w / 2 - 14, chainY + 4, 28, 10);
    p.fillRect(cell, running ? QColor(40, 140, 70) : QColor(150, 150, 150));
    p.setPen(QPen(steel, 2));
    p.drawLine(4, chainY, w - 4, chainY);

    // Cups move right by a few pixels per frame; one of them carries the sample weight along the
    // whole chain shown and comes round again.
    const int moved = frame_ * kStepPixels;
    const int offset = moved % kCupPitch;
    for (int x = offset - kCupPitch; x < w + kCupPitch; x += kCupPitch) {
        QPainterPath cup;
        cup.moveTo(x - 10, chainY - 14);
        cup.quadTo(x, chainY + 2, x + 10, chainY - 14);
        p.setPen(QPen(steel, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cup);
    }
    const int cupsShown = w / kCupPitch + 2;
    const int sampleX = moved % (cupsShown * kCupPitch) - kCupPitch;
    p.setPen(Qt::NoPen);
    p.setBrush(fruit);
    p.drawEllipse(QPoint(sampleX, chainY - 16), 8, 8);
    p.setPen(QPen(running ? Qt::black : Qt::gray));
    p.drawText(QRect(0, 0, w, 16), Qt::AlignCenter, running ? tr("campione in pesata") : QString());
}
