/*
 * Translates each kept source in the one context given at construction, both on add and on
 * retranslate.
 */
#include "FixedTexts.h"

#include "ControlText.h"

#include <QCoreApplication>
#include <QWidget>

void FixedTexts::retranslate() const {
    for (const Entry& entry : entries_)
        set(entry);
}

void FixedTexts::set(const Entry& entry) const {
    setControlText(entry.control, QCoreApplication::translate(context_, entry.source));
}
