#include "kl2slbol.h"

#include <QCheckBox>
#include <QGridLayout>

TListaBolla::TListaBolla(QWidget* parent)
    : ChoiceList(tr("Lista Bolle"), tr("Selezionare la Bolla"), tr("Numero  Bolle"), parent) {
    setObjectName(QStringLiteral("ListaBolla"));
    part_ = new QCheckBox(tr("Partita"), this);
    part_->setObjectName(QStringLiteral("Part"));
    auto* scart = new QCheckBox(tr("Scarto"), this);
    scart->setObjectName(QStringLiteral("Scart"));
    scart->hide();
    grid()->addWidget(part_, 2, 0);
    grid()->addWidget(scart, 2, 1);
}

bool TListaBolla::partita() const {
    return part_->isChecked();
}

void TListaBolla::setPartita(bool checked) {
    part_->setChecked(checked);
}
