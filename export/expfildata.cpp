#include "expfildata.h"

#include "RegionalFormats.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const char* name, QWidget* parent) {
    auto* picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(shortDateFormat());
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

Texpfiltdata::Texpfiltdata(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("expfiltdata"));
    setWindowTitle(tr("Esporta Bolle con filtro per DATA"));
    DateTimePicker1 = datePicker("DateTimePicker1", this);
    DateTimePicker2 = datePicker("DateTimePicker2", this);
    export_ = new QPushButton(tr("ESPORTA"), this);
    export_->setObjectName(QStringLiteral("ESPORTA"));
    export_->setDefault(true);

    auto* days = new QFormLayout;
    days->addRow(tr("Data inizio"), DateTimePicker1);
    days->addRow(tr("Data Fine"), DateTimePicker2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addWidget(export_, 0, Qt::AlignCenter);

    connect(export_, &QPushButton::clicked, this, &QDialog::accept);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &Texpfiltdata::checkOrder);
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, &Texpfiltdata::checkOrder);
}

QDate Texpfiltdata::firstDay() const {
    return DateTimePicker1->date();
}

QDate Texpfiltdata::lastDay() const {
    return DateTimePicker2->date();
}

void Texpfiltdata::checkOrder() {
    export_->setEnabled(firstDay() <= lastDay());
}
