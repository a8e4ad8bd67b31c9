#include "kl2slprd.h"

TListaProduttori::TListaProduttori(QWidget* parent)
    : ChoiceList(tr("Lista Produttori"), tr("Selezionare il produttore"), tr("Numero  Produttori"),
                 parent) {
    setObjectName(QStringLiteral("ListaProduttori"));
}
