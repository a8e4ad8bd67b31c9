#pragma once

#include <QTimer>
#include <QWidget>

// The sign of life of a calibration that streams: a chain of cups runs under a load cell and the
// sample weight rides one cup across it. It stands still, greyed, while nothing streams.
class CalibrationAnimation : public QWidget {
    Q_OBJECT
public:
    explicit CalibrationAnimation(QWidget* parent = nullptr);

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {220, 56}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int frame_ = 0;
};
