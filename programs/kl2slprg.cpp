#include "kl2slprg.h"

TListaProgrammi::TListaProgrammi(QWidget* parent)
    : ChoiceList(tr("Lista Programmi"), tr("Selezionare il programma"), tr("Numero  Programmi"),
                 parent) {
    setObjectName(QStringLiteral("ListaProgrammi"));
}
