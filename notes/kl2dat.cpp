#include "kl2dat.h"

#include "KeptText.h"
#include "NoteNumberField.h"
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

bool movedHere(const QEvent* event) {
    if (event->type() != QEvent::FocusIn)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The lot total is whole kilograms in at most kKeptLotTotal digits: a letter there would stop the
// lot's note from being stored, and a digit more is refused as it is typed or pasted rather than
// cut away from the number afterwards.
void lotTotalDigits(QLineEdit* field) {
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(TModDati::kKeptLotTotal)), field));
}

} // namespace

TModDati::TModDati(TDataModule1& data, QWidget* parent)
    : QDialog(parent)
    , data_(data) {
    setObjectName(QStringLiteral("ModDati"));
    Numero = keptLineEdit(QStringLiteral("Numero"), kKeptNumber, this);
    refuseExportSeparators(Numero);
    Codice = keptLineEdit(QStringLiteral("Codice"), kKeptCode, this);
    Descrizione = keptLineEdit(QStringLiteral("Descrizione"), kKeptName, this);
    Note = keptLineEdit(QStringLiteral("Note"), kKeptNote, this);
    totPartita = new QLineEdit(this);
    totPartita->setObjectName(QStringLiteral("totPartita"));
    lotTotalDigits(totPartita);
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
    // The lot total holds its "0" when the focus comes to it (Enter, Tab, a click): what is typed
    // then replaces it rather than follows it. A window that is only activated again keeps the
    // caret where it was.
    const bool lotTotal = watched == totPartita || watched == mainLotTotal_;
    if (lotTotal && movedHere(event)) {
        static_cast<QLineEdit*>(watched)->selectAll();
        // The press of the click that brought the focus puts the caret where it fell, and its
        // release may clear a selection it fell on: the text is selected once the release is
        // done.
        const auto reason = static_cast<const QFocusEvent*>(event)->reason();
        clickedInto_ = reason == Qt::MouseFocusReason ? watched : nullptr;
    }
    if (watched == clickedInto_ && event->type() == QEvent::MouseButtonRelease) {
        clickedInto_ = nullptr;
        watched->event(event);
        static_cast<QLineEdit*>(watched)->selectAll();
        return true;
    }
    if (watched == mainLotTotal_ || !isEnter(event))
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
    refuseExportSeparators(number);
    lotTotalDigits(lotTotal);
    lotTotal->installEventFilter(this);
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
