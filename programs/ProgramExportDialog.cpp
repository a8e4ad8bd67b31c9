/*
 * Shows a dialog listing the programs to export, one checkable line per program. setPrograms shows
 * each entry's text and keeps its code under kCodeRole. chosenCodes reads back the codes of the
 * ticked lines. Each change to a line runs updateOk, which keeps OK enabled only while at least
 * one line is ticked. The texts are set in retranslate, at construction and again on each language
 * change.
 */
#include "ProgramExportDialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The code of a line, beside the text it shows.
constexpr int kCodeRole = Qt::UserRole;

} // namespace

ProgramExportDialog::ProgramExportDialog(QWidget* parent)
    : QDialog(parent)
    , prompt_(new QLabel(this))
    , list_(new QListWidget(this))
    , buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("EsportaProgrammi"));
    list_->setObjectName(QStringLiteral("ProgrammiDaEsportare"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);
    layout->addWidget(list_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // itemChanged also fires when a check box is ticked or unticked, so OK follows every tick.
    connect(list_, &QListWidget::itemChanged, this, &ProgramExportDialog::updateOk);
    retranslate();
}

void ProgramExportDialog::setPrograms(const QVector<ProgramEntry>& entries) {
    // Earlier lines are removed, so a second call replaces the list rather than adding to it.
    list_->clear();
    for (const ProgramEntry& entry : entries) {
        auto* item = new QListWidgetItem(entry.line, list_);
        item->setData(kCodeRole, entry.code);
        // Without ItemIsSelectable, the lines can be ticked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // This runs after the list is filled, so an empty list leaves OK disabled.
    updateOk();
}

QStringList ProgramExportDialog::chosenCodes() const {
    QStringList codes;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->checkState() == Qt::Checked)
            codes << list_->item(row)->data(kCodeRole).toString();
    }
    return codes;
}

void ProgramExportDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs for every event, including language changes.
    QDialog::changeEvent(event);
}

void ProgramExportDialog::retranslate() {
    setWindowTitle(tr("Esporta programmi"));
    prompt_->setText(tr("Programmi da scrivere nel file:"));
    // Texts of the program's own: Qt has no Greek for its standard buttons.
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Annulla"));
}

void ProgramExportDialog::updateOk() {
    // The ticked codes are gathered again over the whole list on every change.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!chosenCodes().isEmpty());
}
