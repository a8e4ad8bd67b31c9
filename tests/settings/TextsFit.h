#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

// Every text shown in the window (arrows and pictures aside) has the room it asks for, once the
// layout has followed the language in force: no label, button, list or group title is cut.
inline void expectTextsFit(QWidget* window) {
    QCoreApplication::processEvents();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        int needed = -1;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control); label && !label->wordWrap()) {
            needed = label->sizeHint().width();
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            needed = button->sizeHint().width();
            text = button->text();
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            needed = list->sizeHint().width();
            text = list->currentText();
        } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
            needed = box->minimumSizeHint().width();
            text = box->title();
        }
        if (text.isEmpty())
            continue;
        EXPECT_GE(control->width(), needed)
            << control->objectName().toStdString() << " \"" << text.toStdString() << "\"";
    }
}
