/*
 * Builds the program-parameters dialog over a shared MachineSettings: five flag boxes, a
 * totals-refresh spinner, a copy count, PDF and export folders with a browse button, and four
 * percentage-limit spinners. edit copies the settings into the widgets, runs the dialog modally
 * and writes flags, copies, folders and limits back only when it is accepted. The refresh spinner
 * instead writes autorefresh and emits refreshValueChanged on every change. Row captions are made
 * empty in the constructor and filled by retranslate, which finds them by row, so both must keep
 * the same row order.
 */
#include "kl2pprog.h"

#include "MachineSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

// Highest value of every spinner, the refresh one and the limits alike.
constexpr int kHighestSpinnerValue = 59;
// The copy box offers 1 to this count; a count n sits at index n - 1.
constexpr int kCopyChoices = 9;

// Check state as the 0 or 1 the settings store.
int ticked(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

QString chooseFolderNatively(QWidget* parent, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, TParProg::tr("Directory Esportazione AS400"),
                                             start);
}

// The caption of a form row, made in the constructor as a label.
QLabel* rowCaption(QFormLayout* form, int row) {
    // Meant for rows added with a QLabel caption, as every row in the constructor is.
    return static_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
}

} // namespace

TParProg::TParProg(MachineSettings& settings, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , chooseFolder_(chooseFolderNatively) {
    setObjectName(QStringLiteral("ParProg"));

    flags_ = new QGroupBox(this);
    flags_->setObjectName(QStringLiteral("GroupBox1"));
    auto* flagColumn = new QVBoxLayout(flags_);
    archive_ = flag(QStringLiteral("Archiviazione"), flags_);
    printNote_ = flag(QStringLiteral("StampaBolla"), flags_);
    remote_ = flag(QStringLiteral("TxRemoto"), flags_);
    printGrams_ = flag(QStringLiteral("StpGrammi"), flags_);
    autoEnd_ = flag(QStringLiteral("FinePartita"), flags_);
    for (QCheckBox* box : {archive_, printNote_, remote_, printGrams_, autoEnd_})
        flagColumn->addWidget(box);

    // "Delay_refresh" names the spinner's inner line edit, see spinner.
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
    browse_ = new QPushButton(this);
    browse_->setObjectName(QStringLiteral("BitBtn1"));
    browse_->setAutoDefault(false);
    connect(browse_, &QPushButton::clicked, this, &TParProg::browse);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(exportFolder_, 1);
    folderRow->addWidget(browse_);

    fields_ = new QFormLayout;
    // This order, with the export-folder row after it, is the caption order retranslate uses:
    // refresh, copies, PDF folder, export folder.
    for (QWidget* field : std::initializer_list<QWidget*>{refresh_, copies_, pdfFolder_})
        fields_->addRow(new QLabel(this), field);
    fields_->addRow(new QLabel(this), folderRow);

    limits_ = new QGroupBox(this);
    limits_->setObjectName(QStringLiteral("GroupBox2"));
    limitRows_ = new QFormLayout(limits_);
    // Inner line-edit names for the spinners named UpDownQ2 to UpDownQ5.
    const std::array<const char*, 4> limitTexts = {"limpesoq2", "limpesoq3", "limpesoq4", "Edit1"};
    for (std::size_t i = 0; i < limitFields_.size(); ++i) {
        limitFields_[i] =
            spinner(QStringLiteral("UpDownQ%1").arg(i + 2), QLatin1String(limitTexts[i]), limits_);
        limitRows_->addRow(new QLabel(limits_), limitFields_[i]);
    }

    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Button1"));
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(flags_, 0, 0);
    layout->addLayout(fields_, 0, 1);
    layout->addWidget(limits_, 1, 0, 1, 2);
    layout->addWidget(save_, 2, 1, Qt::AlignRight);
    // Loads autorefresh into the spinner; if that changes its value, valueChanged writes the same
    // value back and emits refreshValueChanged.
    settingsApplied(settings_);
    retranslate();
}

void TParProg::retranslate() {
    setWindowTitle(tr("Parametri  Programma"));
    flags_->setTitle(tr("Flag Generali"));
    archive_->setText(tr("Archiviazione"));
    printNote_->setText(tr("Stampa Bolla"));
    remote_->setText(tr("Trasmis. al remoto"));
    printGrams_->setText(tr("Stampa grammature"));
    autoEnd_->setText(tr("Fine Partita Autom."));
    const std::array<QString, 4> fieldCaptions{tr("Auto Rinfresco Totali"),
                                               tr("Numero Copie Bolle"), tr("Directory PDF Bolle"),
                                               tr("Directory esp-AS400")};
    for (int row = 0; row < int(fieldCaptions.size()); ++row)
        rowCaption(fields_, row)->setText(fieldCaptions[row]);
    browse_->setText(tr("Sfoglia.."));
    limits_->setTitle(tr("Avviso limite Percentuale raggiunta"));
    for (int row = 0; row < int(limitFields_.size()); ++row)
        rowCaption(limitRows_, row)->setText(tr("Limite Perc. Q%1").arg(row + 2));
    save_->setText(tr("Salva"));
}

void TParProg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QCheckBox* TParProg::flag(const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(parent);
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
    // Names the spin box's own line edit, found as its QLineEdit child.
    box->findChild<QLineEdit*>()->setObjectName(textName);
    return box;
}

void TParProg::settingsApplied(const MachineSettings& settings) {
    refresh_->setValue(settings.autorefresh);
}

bool TParProg::edit(bool lotInProgress) {
    // Flags are stored as ints; only a value of exactly 1 ticks a box.
    archive_->setChecked(settings_.archiviazione == 1);
    // While a lot is in progress archiving is shown but locked, and its unchanged state is still
    // written back on accept.
    archive_->setEnabled(!lotInProgress);
    printNote_->setChecked(settings_.stampa == 1);
    remote_->setChecked(settings_.txremoto == 1);
    printGrams_->setChecked(settings_.stampagrammi == 1);
    autoEnd_->setChecked(settings_.fine_part_auto == 1);
    // A stored count outside 1 to 9 is clamped, e.g. 0 shows as 1 and 12 as 9.
    copies_->setCurrentIndex(std::clamp(settings_.ncopie, 1, kCopyChoices) - 1);
    exportFolder_->setText(settings_.direxp);
    pdfFolder_->setText(settings_.dirpdf);
    // Refresh changes already went into the settings as they were made, so cancelling does not
    // undo them.
    refresh_->setValue(settings_.autorefresh);
    // A limit changed and then cancelled must not come back to be saved with something else.
    for (std::size_t i = 0; i < limitFields_.size(); ++i)
        limitFields_[i]->setValue(settings_.limpercq[i]);
    // A cancel leaves the settings as they were, apart from the refresh value.
    if (exec() != QDialog::Accepted)
        return false;

    settings_.direxp = exportFolder_->text();
    // Index back to a count, e.g. index 2 stores 3 copies.
    settings_.ncopie = copies_->currentIndex() + 1;
    settings_.dirpdf = pdfFolder_->text();
    settings_.fine_part_auto = ticked(autoEnd_);
    settings_.archiviazione = ticked(archive_);
    settings_.stampa = ticked(printNote_);
    settings_.txremoto = ticked(remote_);
    settings_.stampagrammi = ticked(printGrams_);
    for (std::size_t i = 0; i < limitFields_.size(); ++i)
        settings_.limpercq[i] = limitFields_[i]->value();
    return true;
}

int TParProg::refreshValue() const {
    return refresh_->value();
}

void TParProg::browse() {
    // An empty answer means the operator cancelled, so the previous folder stays.
    const QString folder = chooseFolder_(this, exportFolder_->text());
    if (!folder.isEmpty())
        exportFolder_->setText(folder);
}
