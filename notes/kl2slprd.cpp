/*
 * The producer list is the common pick-one-line list with the producer texts and its own object
 * name, and nothing added.
 */
#include "kl2slprd.h"

namespace {

const ChoiceTexts kTexts{"TListaProduttori",
                         QT_TRANSLATE_NOOP("TListaProduttori", "Lista Produttori"),
                         QT_TRANSLATE_NOOP("TListaProduttori", "Selezionare il produttore"),
                         QT_TRANSLATE_NOOP("TListaProduttori", "Numero  Produttori")};

} // namespace

TListaProduttori::TListaProduttori(QWidget* parent)
    : ChoiceList(kTexts, parent) {
    setObjectName(QStringLiteral("ListaProduttori"));
}
