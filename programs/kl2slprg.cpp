/*
 * Sets up the program list as a ChoiceList with its title, prompt and count caption, translated in
 * the TListaProgrammi context.
 */
#include "kl2slprg.h"

namespace {

const ChoiceTexts kTexts{"TListaProgrammi", QT_TRANSLATE_NOOP("TListaProgrammi", "Lista Programmi"),
                         QT_TRANSLATE_NOOP("TListaProgrammi", "Selezionare il programma"),
                         QT_TRANSLATE_NOOP("TListaProgrammi", "Numero  Programmi")};

} // namespace

TListaProgrammi::TListaProgrammi(QWidget* parent)
    : ChoiceList(kTexts, parent) {
    setObjectName(QStringLiteral("ListaProgrammi"));
}
