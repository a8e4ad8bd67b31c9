#include "FixedTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

void FixedTexts::retranslate() const {
    for (const Entry& entry : entries_)
        set(entry);
}

void FixedTexts::set(const Entry& entry) const {
    const QString text = QCoreApplication::translate(context_, entry.source);
    if (auto* box = qobject_cast<QGroupBox*>(entry.control))
        box->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(entry.control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(entry.control))
        button->setText(text);
    else
        entry.control->setWindowTitle(text);
}
