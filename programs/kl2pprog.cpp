#include "kl2pprog.h"

#include "MachineSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kHighestSpinnerValue = 59;
constexpr int kCopyChoices = 9;

int ticked(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

QString chooseFolderNatively(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, TParProg::tr("Directory Esportazione AS400"),
                                             start);
}

} // namespace

TParProg::TParProg(MachineSettings& settings, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , chooseFolder_(chooseFolderNatively) {
    setObjectName(QStringLiteral("ParProg"));
    setWindowTitle(tr("Parametri  Programma"));

    auto* flags = new QGroupBox(tr("Flag Generali"), this);
    flags->setObjectName(QStringLiteral("GroupBox1"));
    auto* flagColumn = new QVBoxLayout(flags);
    archive_ = flag(QStringLiteral("Archiviazione"), tr("Archiviazione"), flags);
    printNote_ = flag(QStringLiteral("StampaBolla"), tr("Stampa Bolla"), flags);
    remote_ = flag(QStringLiteral("TxRemoto"), tr("Trasmis. al remoto"), flags);
    printGrams_ = flag(QStringLiteral("StpGrammi"), tr("Stampa grammature"), flags);
    autoEnd_ = flag(QStringLiteral("FinePartita"), tr("Fine Partita Autom."), flags);
    for (QCheckBox* box : {archive_, printNote_, remote_, printGrams_, autoEnd_})
        flagColumn->addWidget(box);

    refresh_ = spinner(QStringLiteral("UpDown1"), QStringLiteral("Delay_refresh"), this);
    // The value in use changes at once, saved or not.
    connect(refresh_, &QSpinBox::valueChanged, this, [this](int value) {
        settings_.autorefresh = value;
        emit refreshValueChanged(value);
    });

    copies_ = new QComboBox(this);
    copies_->setObjectName(QStringLiteral("NumCopie"));
    for (int n = 1; n <= kCopyChoices; ++n)
        copies_->addItem(QString::number(n));

    // Where every printed delivery note is also kept as a PDF file; empty for nowhere.
    pdfFolder_ = new QLineEdit(this);
    pdfFolder_->setObjectName(QStringLiteral("dirpdf"));

    exportFolder_ = new QLineEdit(this);
    exportFolder_->setObjectName(QStringLiteral("direxp"));
    exportFolder_->setMinimumWidth(220);
    auto* browse = new QPushButton(tr("Sfoglia.."), this);
    browse->setObjectName(QStringLiteral("BitBtn1"));
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &TParProg::browse);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(exportFolder_, 1);
    folderRow->addWidget(browse);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Auto Rinfresco Totali"), refresh_);
    fields->addRow(tr("Numero Copie Bolle"), copies_);
    fields->addRow(tr("Directory PDF Bolle"), pdfFolder_);
    fields->addRow(tr("Directory esp-AS400"), folderRow);

    auto* limits = new QGroupBox(tr("Avviso limite Percentuale raggiunta"), this);
    limits->setObjectName(QStringLiteral("GroupBox2"));
    auto* limitRows = new QFormLayout(limits);
    const std::array<const char*, 4> limitTexts = {"limpesoq2", "limpesoq3", "limpesoq4", "Edit1"};
    for (std::size_t i = 0; i < limits_.size(); ++i) {
        const int quality = int(i) + 2;
        limits_[i] =
            spinner(QStringLiteral("UpDownQ%1").arg(quality), QLatin1String(limitTexts[i]), limits);
        limitRows->addRow(tr("Limite Perc. Q%1").arg(quality), limits_[i]);
    }

    auto* save = new QPushButton(tr("Salva"), this);
    save->setObjectName(QStringLiteral("Button1"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(flags, 0, 0);
    layout->addLayout(fields, 0, 1);
    layout->addWidget(limits, 1, 0, 1, 2);
    layout->addWidget(save, 2, 1, Qt::AlignRight);
    settingsApplied(settings_);
}

QCheckBox* TParProg::flag(const QString& name, const QString& caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

// A value from 0 to 59 in a two-place text with its up-down buttons; the text keeps its own name.
QSpinBox* TParProg::spinner(const QString& name, const QString& textName, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, kHighestSpinnerValue);
    box->setWrapping(false);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(64);
    box->findChild<QLineEdit*>()->setObjectName(textName);
    return box;
}

void TParProg::settingsApplied(const MachineSettings& settings) {
    refresh_->setValue(settings.autorefresh);
}

bool TParProg::edit(bool lotInProgress) {
    archive_->setChecked(settings_.archiviazione == 1);
    archive_->setEnabled(!lotInProgress);
    printNote_->setChecked(settings_.stampa == 1);
    remote_->setChecked(settings_.txremoto == 1);
    printGrams_->setChecked(settings_.stampagrammi == 1);
    autoEnd_->setChecked(settings_.fine_part_auto == 1);
    copies_->setCurrentIndex(std::clamp(settings_.ncopie, 1, kCopyChoices) - 1);
    exportFolder_->setText(settings_.direxp);
    pdfFolder_->setText(settings_.dirpdf);
    refresh_->setValue(settings_.autorefresh);
    // A limit changed and then cancelled must not come back to be saved with something else.
    for (std::size_t i = 0; i < limits_.size(); ++i)
        limits_[i]->setValue(settings_.limpercq[i]);
    if (exec() != QDialog::Accepted)
        return false;

    settings_.direxp = exportFolder_->text();
    settings_.ncopie = copies_->currentIndex() + 1;
    settings_.dirpdf = pdfFolder_->text();
    settings_.fine_part_auto = ticked(autoEnd_);
    settings_.archiviazione = ticked(archive_);
    settings_.stampa = ticked(printNote_);
    settings_.txremoto = ticked(remote_);
    settings_.stampagrammi = ticked(printGrams_);
    for (std::size_t i = 0; i < limits_.size(); ++i)
        settings_.limpercq[i] = limits_[i]->value();
    return true;
}

int TParProg::refreshValue() const {
    return refresh_->value();
}

void TParProg::browse() {
    const QString folder = chooseFolder_(this, exportFolder_->text());
    if (!folder.isEmpty())
        exportFolder_->setText(folder);
}
