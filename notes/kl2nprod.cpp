/*
 * A modal form for a producer's code and description. setProducer fills the two edits, exec shows
 * the form with the focus on the description, and once it closes code() and name() read the edits
 * back. "Salva" accepts, so the caller tells from exec's result whether the operator saved.
 */
#include "kl2nprod.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widths of the producer's columns.
constexpr int kCodeWidth = 15;
// These lengths limit what can be typed into the code and description edits.
constexpr int kNameWidth = 45;

QLineEdit* field(const char* name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    // QLineEdit also cuts text set by setProducer to this length.
    edit->setMaxLength(width);
    return edit;
}

} // namespace

TProduttori::TProduttori(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Produttori"));
    Edit1 = field("Edit1", kCodeWidth, this);
    Edit2 = field("Edit2", kNameWidth, this);
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Salva"));
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);

    codeCaption_ = new QLabel(this);
    nameCaption_ = new QLabel(this);
    auto* fields = new QFormLayout;
    fields->addRow(codeCaption_, Edit1);
    fields->addRow(nameCaption_, Edit2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(save_, 0, Qt::AlignRight);
    setMinimumWidth(420);
    // Run once every caption and the button exist.
    retranslate();
}

void TProduttori::retranslate() {
    setWindowTitle(tr("Dato Produttore"));
    codeCaption_->setText(tr("codice produttore"));
    nameCaption_->setText(tr("descrizione produttore"));
    save_->setText(tr("Salva"));
}

void TProduttori::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TProduttori::setProducer(const QString& code, const QString& name) {
    Edit1->setText(code);
    Edit2->setText(name);
}

QString TProduttori::code() const {
    return Edit1->text();
}

QString TProduttori::name() const {
    return Edit2->text();
}

int TProduttori::exec() {
    // The description gets the focus, not the code.
    Edit2->setFocus();
    return QDialog::exec();
}
