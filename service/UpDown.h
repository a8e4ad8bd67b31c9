#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons that step a position within a range, beside the field that shows
// it; the window decides what the field shows. The arrow keys and Page Up/Down step it too while
// it has the focus.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString& name, int minimum, int maximum, int position, QWidget* parent);

    int position() const { return position_; }
    // Held within the range; positionChanged only when the position moves.
    void setPosition(int position);
    void stepBy(int steps) { setPosition(position_ + steps); }

signals:
    void positionChanged(int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int minimum_;
    int maximum_;
    int position_;
};
