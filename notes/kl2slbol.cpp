/*
 * Builds the note list on the common pick-one-line list and adds two check boxes in the row under
 * the list: "Partita", which callers read and set, and "Scarto", which stays hidden.
 */
#include "kl2slbol.h"

#include <QCheckBox>
#include <QGridLayout>

namespace {

const ChoiceTexts kTexts{"TListaBolla", QT_TRANSLATE_NOOP("TListaBolla", "Lista Bolle"),
                         QT_TRANSLATE_NOOP("TListaBolla", "Selezionare la Bolla"),
                         QT_TRANSLATE_NOOP("TListaBolla", "Numero  Bolle")};

} // namespace

TListaBolla::TListaBolla(QWidget* parent)
    : ChoiceList(kTexts, parent) {
    setObjectName(QStringLiteral("ListaBolla"));
    part_ = new QCheckBox(this);
    part_->setObjectName(QStringLiteral("Part"));
    scart_ = new QCheckBox(this);
    scart_->setObjectName(QStringLiteral("Scart"));
    scart_->hide();
    grid()->addWidget(part_, 2, 0);
    grid()->addWidget(scart_, 2, 1);
    // The base constructor's call reaches only the base retranslate, so the check box texts are
    // first set here; later language changes go through this override.
    retranslate();
}

void TListaBolla::retranslate() {
    ChoiceList::retranslate();
    part_->setText(tr("Partita"));
    scart_->setText(tr("Scarto"));
}

bool TListaBolla::partita() const {
    return part_->isChecked();
}

void TListaBolla::setPartita(bool checked) {
    part_->setChecked(checked);
}
