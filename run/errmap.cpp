/*
 * A dialog listing the reject station's visible error codes as check boxes, one per
 * kRejectErrorMap entry, in that table's order. showFlags ticks each box from the station's flags,
 * indexed by that entry's code.
 */
#include "errmap.h"

#include "RejectErrorMap.h"
#include "TranslatedTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

TErr_map::TErr_map(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Err_map"));
    setTranslatedText(this, "TErr_map", QT_TR_NOOP("Mappa errori Pellix"));
    auto* group = new QGroupBox(this);
    setTranslatedText(group, "TErr_map", kRejectErrorMapTitle);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* column = new QVBoxLayout(group);
    // Box i is named CheckBox<i+1> and kept in boxes_[i], which holds 12, so the table must have
    // no more entries than that.
    for (std::size_t i = 0; i < kRejectErrorMap.size(); ++i) {
        auto* box = new QCheckBox(group);
        setTranslatedText(box, "TErr_map", kRejectErrorMap[i].caption);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        // The boxes report what the station said; the operator cannot change that.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without focus the keyboard cannot toggle a box either.
        box->setFocusPolicy(Qt::NoFocus);
        column->addWidget(box);
        boxes_[i] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void TErr_map::showFlags(const std::array<bool, cPellix::kErrorCodes>& flags) {
    for (std::size_t i = 0; i < kRejectErrorMap.size(); ++i)
        boxes_[i]->setChecked(flags[kRejectErrorMap[i].code]);
}
