/*
 * Builds the date-filter dialog: two calendar pickers, both starting on today and shown in the
 * short date format, with captions above a centred ESPORTA button. Each picker's change re-checks
 * the order and greys the button while the first day comes after the last. The captions and title
 * are set in retranslate, at construction and on every language change.
 */
#include "expfildata.h"

#include "RegionalFormats.h"

#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const char* name, QWidget* parent) {
    // Parented to the dialog, which owns and deletes it.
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
    DateTimePicker1 = datePicker("DateTimePicker1", this);
    DateTimePicker2 = datePicker("DateTimePicker2", this);
    export_ = new QPushButton(this);
    export_->setObjectName(QStringLiteral("ESPORTA"));
    // As the default button it is the one Enter presses, and pressing it accepts the dialog.
    export_->setDefault(true);

    firstCaption_ = new QLabel(this);
    lastCaption_ = new QLabel(this);
    // Created without a parent: addLayout below hands it to the vertical layout.
    auto* days = new QFormLayout;
    days->addRow(firstCaption_, DateTimePicker1);
    days->addRow(lastCaption_, DateTimePicker2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addWidget(export_, 0, Qt::AlignCenter);

    connect(export_, &QPushButton::clicked, this, &QDialog::accept);
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, &Texpfiltdata::checkOrder);
    connect(DateTimePicker2, &QDateEdit::dateChanged, this, &Texpfiltdata::checkOrder);
    // Called last, since it writes into the captions and the button, which must already exist.
    retranslate();
}

void Texpfiltdata::retranslate() {
    setWindowTitle(tr("Esporta Bolle con filtro per DATA"));
    firstCaption_->setText(tr("Data inizio"));
    lastCaption_->setText(tr("Data Fine"));
    export_->setText(tr("ESPORTA"));
}

void Texpfiltdata::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs for every event, language change included.
    QDialog::changeEvent(event);
}

QDate Texpfiltdata::firstDay() const {
    return DateTimePicker1->date();
}

QDate Texpfiltdata::lastDay() const {
    return DateTimePicker2->date();
}

void Texpfiltdata::checkOrder() {
    // Both pickers start on today, so the button starts enabled until a change puts the days out
    // of order.
    export_->setEnabled(firstDay() <= lastDay());
}
