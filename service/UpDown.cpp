/*
 * A stepper widget: the arrow buttons and the keys all go through stepBy into setPosition, which
 * clamps to the range and emits positionChanged only when the position really moves.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPageSteps = 10;

QToolButton* arrow(Qt::ArrowType type, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    // Holding an arrow repeats its clicks, each stepping by one.
    button->setAutoRepeat(true);
    // The buttons take no focus, so the keys keep acting on the widget itself.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 12);
    return button;
}

} // namespace

UpDown::UpDown(const QString& name, int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(std::clamp(position, minimum, maximum)) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    auto* up = arrow(Qt::UpArrow, "Su", this);
    auto* down = arrow(Qt::DownArrow, "Giu", this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
    connect(up, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::setPosition(int position) {
    position = std::clamp(position, minimum_, maximum_);
    // At a limit a further step changes nothing and emits nothing.
    if (position == position_)
        return;
    position_ = position;
    emit positionChanged(position_);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        stepBy(1);
        break;
    case Qt::Key_Down:
        stepBy(-1);
        break;
    case Qt::Key_PageUp:
        // Page Up at position 5 of 0 to 10 moves to 10, since 15 is clamped.
        stepBy(kPageSteps);
        break;
    case Qt::Key_PageDown:
        stepBy(-kPageSteps);
        break;
    default:
        // Other keys go to the base handler.
        QWidget::keyPressEvent(event);
    }
}
