#include "kl2inst.h"

#include "MachineSettings.h"
#include "SerialPortChoice.h"
#include "TareMode.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLines = 4;
constexpr int kExits = 30;
constexpr int kHighestControllerPort = 9;
constexpr int kHighestReaderPort = 2;

QStringList numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

QStringList portItems(int highest) {
    QStringList items{QString::fromLatin1(kPortDisabledItem)};
    for (int port = 1; port <= highest; ++port)
        items << QStringLiteral("COM%1").arg(port);
    return items;
}

// The pictures are looked for in the working folder, then beside the program.
QString picturePath(const char* name) {
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString path = QDir(folder).filePath(QLatin1String(name));
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

void showRefusal(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}

} // namespace

TInstallazione::TInstallazione(QWidget* parent)
    : QDialog(parent)
    , refuse_([this](const QString& message) { showRefusal(this, message); }) {
    setObjectName(QStringLiteral("Installazione"));
    setWindowTitle(tr("Installazione"));

    auto* save = new QPushButton(tr("Salva"), this);
    save->setObjectName(QStringLiteral("Salva"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TInstallazione::save);
    auto* print = new QPushButton(tr("Stampa"), this);
    print->setObjectName(QStringLiteral("Stampa"));
    print->setAutoDefault(false);
    print->setEnabled(false);
    connect(print, &QPushButton::clicked, this, [this] { print_(); });
    printButton_ = print;

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(save);

    auto* columns = new QHBoxLayout;
    columns->addWidget(buildMachine());
    columns->addWidget(buildLines());
    columns->addWidget(buildTare());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buildExits());
    layout->addLayout(buttons);
}

QComboBox* TInstallazione::list(const QString& name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

QLineEdit* TInstallazione::edit(const QString& name, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    field->setMaximumWidth(16 + 12 * maxLength);
    return field;
}

QLabel* TInstallazione::addRow(QGridLayout* grid, int row, const QString& caption, QWidget* field) {
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

QWidget* TInstallazione::buildMachine() {
    auto* box = new QGroupBox(tr("Macchina"), this);
    auto* grid = new QGridLayout(box);
    ports_[0] = list(QStringLiteral("ComSel1"), portItems(kHighestControllerPort));
    ports_[1] = list(QStringLiteral("ComSel2"), portItems(kHighestReaderPort));
    ports_[2] = list(QStringLiteral("ComSel3"), portItems(kHighestReaderPort));
    lines_ = list(QStringLiteral("LineeSel1"), numbers(1, kLines));
    exits_ = list(QStringLiteral("UsciteSel2"), numbers(1, kExits));
    cups_ = edit(QStringLiteral("NumTazze1"), 4);
    magnet_ = list(QStringLiteral("TipoAttivMagn1"), {tr("variabile"), tr("100%")});
    encoderZero_ = edit(QStringLiteral("FaseZero"), 2);
    direction_ = new QToolButton(this);
    direction_->setObjectName(QStringLiteral("SpeedButton1"));
    direction_->setIconSize(QSize(24, 24));
    direction_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(direction_, &QToolButton::clicked, this, [this] {
        right_ = !right_;
        showDirection();
    });
    const std::pair<QString, QWidget*> rows[] = {{tr("Seriale Centralina"), ports_[0]},
                                                 {tr("Seriale S. Barcode"), ports_[1]},
                                                 {tr("Seriale S. Scarti"), ports_[2]},
                                                 {tr("Numero linee"), lines_},
                                                 {tr("Numero Uscite"), exits_},
                                                 {tr("Numero Tazze/L."), cups_},
                                                 {tr("Tipo attiv. Magn."), magnet_},
                                                 {tr("Fase Zero Encoder"), encoderZero_},
                                                 {tr("verso rotazione encoder"), direction_}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        QLabel* label = addRow(grid, row++, caption, field);
        // Set at the factory, not on site: kept and saved, not shown.
        if (field == exits_ || field == magnet_) {
            label->hide();
            field->hide();
        }
    }
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* TInstallazione::buildLines() {
    auto* box = new QGroupBox(tr("Linee"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Lettura I/F"), box), 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("K-peso"), box), 0, 3);
    grid->addWidget(new QLabel(tr("Qualita linee"), box), 0, 4);
    const QStringList qualities = {tr("Qualità1"), tr("Qualità2"), tr("Qualità3"), tr("Qualità4"),
                                   tr("Qualità5")};
    for (int line = 0; line < kLines; ++line) {
        const int n = line + 1;
        windowStart_[line] = edit(QStringLiteral("Ini%1").arg(n), 2);
        windowEnd_[line] = edit(QStringLiteral("Fin%1").arg(n), 2);
        kappa_[line] = edit(QStringLiteral("Kappa%1").arg(n), 4);
        // The first list's name has a small c, as it always had.
        qualities_[line] =
            list(n == 1 ? QStringLiteral("comboq1") : QStringLiteral("Comboq%1").arg(n), qualities);
        grid->addWidget(new QLabel(tr("Linea %1").arg(n), box), n, 0);
        grid->addWidget(windowStart_[line], n, 1);
        grid->addWidget(windowEnd_[line], n, 2);
        grid->addWidget(kappa_[line], n, 3);
        grid->addWidget(qualities_[line], n, 4);
    }
    grid->setRowStretch(kLines + 1, 1);
    magnetOpening_ = edit(QStringLiteral("Apertura"), 2);
    magnetOpening_->hide();
    return box;
}

QWidget* TInstallazione::buildTare() {
    auto* box = new QGroupBox(tr("Tara e fine campione"), this);
    auto* grid = new QGridLayout(box);
    tare_ = list(QStringLiteral("tiptara"), tareItems());
    tareDelay_ = edit(QStringLiteral("rittara"), 3);
    sampleEndDistance_ = edit(QStringLiteral("distfc"), 3);
    sampleEndDuration_ = edit(QStringLiteral("pgest"), 2);
    sampleEndDelay_ = edit(QStringLiteral("ritfc"), 2);
    magnetTime_ = edit(QStringLiteral("DurataMagn"), 2);
    magnetTime_->setInputMask(QStringLiteral("00"));
    const std::pair<QString, QWidget*> rows[] = {{tr("Tipo Tara"), tare_},
                                                 {tr("Rit. Tara"), tareDelay_},
                                                 {tr("Dist. FC"), sampleEndDistance_},
                                                 {tr("Durata FC"), sampleEndDuration_},
                                                 {tr("ritardo FC"), sampleEndDelay_}};
    int row = 0;
    for (const auto& [caption, field] : rows)
        addRow(grid, row++, caption, field);
    grid->setRowStretch(row, 1);
    magnetTime_->hide();
    return box;
}

QWidget* TInstallazione::buildExits() {
    // The exit distances are set at the factory: kept and saved, not shown.
    auto* box = new QGroupBox(tr("Distanza Uscite"), this);
    auto* grid = new QGridLayout(box);
    for (int exit = 0; exit < kExits; ++exit) {
        exitDistance_[exit] = edit(QStringLiteral("Dist%1").arg(exit + 1), 2);
        grid->addWidget(new QLabel(tr("Us. %1").arg(exit + 1), box), exit / 10 * 2, exit % 10);
        grid->addWidget(exitDistance_[exit], exit / 10 * 2 + 1, exit % 10);
    }
    box->hide();
    return box;
}

void TInstallazione::showDirection() {
    const QString path = picturePath(right_ ? "encrigth.bmp" : "encleft.bmp");
    const QPixmap picture(path);
    if (!picture.isNull())
        direction_->setIcon(picture);
    direction_->setText(right_ ? tr("destra") : tr("sinistra"));
}

void TInstallazione::setPrint(Print print) {
    print_ = std::move(print);
    printButton_->setEnabled(static_cast<bool>(print_));
}

void TInstallazione::save() {
    const QString refused = refusedValues();
    if (refused.isEmpty())
        accept();
    else
        refuse_(refused);
}
