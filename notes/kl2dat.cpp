#include "kl2dat.h"

#include "KeptText.h"
#include "NumberText.h"
#include "ProducerStore.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <array>

namespace {

bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The lot total is whole kilograms: a letter there would stop the lot's note from being stored.
void digitsOnly(QLineEdit* field) {
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
}

} // namespace

TModDati::TModDati(TDataModule1& data, QWidget* parent)
    : QDialog(parent)
    , data_(data) {
    setObjectName(QStringLiteral("ModDati"));
    Numero = keptLineEdit(QStringLiteral("Numero"), kKeptNumber, this);
    Codice = keptLineEdit(QStringLiteral("Codice"), kKeptCode, this);
    Descrizione = keptLineEdit(QStringLiteral("Descrizione"), kKeptName, this);
    Note = keptLineEdit(QStringLiteral("Note"), kKeptNote, this);
    totPartita = keptLineEdit(QStringLiteral("totPartita"), kKeptLotTotal, this);
    digitsOnly(totPartita);
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Salva"));
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);
    connect(Codice, &QLineEdit::editingFinished, this, &TModDati::showProducerName);
    Numero->installEventFilter(this);
    totPartita->installEventFilter(this);

    auto* fields = new QFormLayout;
    const std::array<QLineEdit*, 5> rows{Numero, Codice, Descrizione, Note, totPartita};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        captions_[i] = new QLabel(this);
        fields->addRow(captions_[i], rows[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(save_, 0, Qt::AlignRight);
    setMinimumWidth(380);
    clear();
    retranslate();
}

void TModDati::retranslate() {
    setWindowTitle(tr("Dati Bolla"));
    const std::array<QString, 5> captions{tr("Bolla ritiro N:"), tr("Codice :"),
                                          tr("Descrizione :"), tr("Note :"),
                                          tr("Totale Partita kg:")};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions_[i]->setText(captions[i]);
    save_->setText(tr("Salva"));
}

void TModDati::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool TModDati::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnter(event))
        return QDialog::eventFilter(watched, event);
    if (watched == Numero)
        totPartita->setFocus();
    else
        save_->setFocus();
    return true;
}

void TModDati::bindMainFields(QLineEdit* number, QLineEdit* lotTotal) {
    mainNumber_ = number;
    mainLotTotal_ = lotTotal;
    number->setMaxLength(kKeptNumber);
    lotTotal->setMaxLength(kKeptLotTotal);
    digitsOnly(lotTotal);
    connect(number, &QLineEdit::textEdited, Numero, &QLineEdit::setText);
    connect(lotTotal, &QLineEdit::textEdited, totPartita, &QLineEdit::setText);
    connect(number, &QLineEdit::returnPressed, this, [this] {
        Numero->setText(mainNumber_->text());
        mainLotTotal_->setFocus();
    });
    connect(lotTotal, &QLineEdit::returnPressed, this, [this] {
        totPartita->setText(mainLotTotal_->text());
        mainNumber_->setFocus();
    });
}

bool TModDati::edit() {
    const LotData before = lotData();
    Numero->setFocus();
    if (exec() != QDialog::Accepted) {
        setLotData(before);
        return false;
    }
    if (mainNumber_) {
        mainNumber_->setText(Numero->text());
        mainLotTotal_->setText(totPartita->text());
    }
    return true;
}

LotData TModDati::lotData() const {
    return {Numero->text(), Codice->text(), Descrizione->text(), Note->text(), totPartita->text()};
}

void TModDati::setLotData(const LotData& data) {
    Numero->setText(data.number);
    Codice->setText(data.producerCode);
    Descrizione->setText(data.producerName);
    Note->setText(data.note);
    totPartita->setText(data.lotTotal);
}

void TModDati::clear() {
    setLotData({{}, {}, {}, {}, QStringLiteral("0")});
    if (mainNumber_) {
        mainNumber_->clear();
        mainLotTotal_->setText(QStringLiteral("0"));
    }
}

void TModDati::setProducer(const QString& code, const QString& name) {
    Codice->setText(code);
    Descrizione->setText(name);
}

int TModDati::producerNumber() const {
    return lenientInt(Codice->text().toStdString());
}

void TModDati::showProducerName() {
    if (const std::optional<QString> name = findProducer(data_, Codice->text()))
        Descrizione->setText(*name);
}
