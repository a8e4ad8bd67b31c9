/*
 * Sets a control's visible text according to its kind. QMenu and QGroupBox are widgets too, so
 * they are tested before the final QWidget branch. An object of no listed kind, or a null one, is
 * left unchanged.
 */
#include "ControlText.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

void setControlText(QObject* control, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control))
        action->setText(text);
    else if (auto* menu = qobject_cast<QMenu*>(control))
        menu->setTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setWindowTitle(text);
}
