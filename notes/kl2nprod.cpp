#include "kl2nprod.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The widths of the producer's columns.
constexpr int kCodeWidth = 15;
constexpr int kNameWidth = 45;

QLineEdit* field(const char* name, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(width);
    return edit;
}

} // namespace

TProduttori::TProduttori(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Produttori"));
    setWindowTitle(tr("Dato Produttore"));
    Edit1 = field("Edit1", kCodeWidth, this);
    Edit2 = field("Edit2", kNameWidth, this);
    auto* save = new QPushButton(tr("Salva"), this);
    save->setObjectName(QStringLiteral("Salva"));
    connect(save, &QPushButton::clicked, this, &QDialog::accept);

    auto* fields = new QFormLayout;
    fields->addRow(tr("codice produttore"), Edit1);
    fields->addRow(tr("descrizione produttore"), Edit2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(save, 0, Qt::AlignRight);
    setMinimumWidth(420);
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
    Edit2->setFocus();
    return QDialog::exec();
}
