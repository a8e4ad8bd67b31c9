/*
 * Builds the installation dialog's controls in four columns above a hidden block of exit
 * distances. Each control is named, and its fixed caption is registered in texts_, so a language
 * change sets every text again. Lists keep their choice across retranslation, since only item
 * texts are replaced. "Salva" closes the dialog as accepted only when refusedValues returns
 * nothing; otherwise refuse_ reports the text and the dialog stays open. "Stampa" stays disabled
 * until setPrint gives it a function, and shownValues reads back what the controls show.
 */
#include "kl2inst.h"

#include "MachineSettings.h"
#include "SerialPortChoice.h"
#include "ShippedFiles.h"
#include "TareMode.h"
#include "WebAccess.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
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
#include <span>

namespace {

// Sets both the line count list's items, 1 to 4, and the number of rows of per-line controls.
constexpr int kLines = 4;
// Sets both the exit count list's items, 1 to 30, and the number of exit distance fields.
constexpr int kExits = 30;
// Port lists offer 0 up to these numbers: ten items for the controller and three for each reader.
constexpr int kHighestControllerPort = 9;
constexpr int kHighestReaderPort = 2;
// A file's path, as long as Linux takes one.
constexpr int kPathLength = 4095;

// numbers(1, 4) gives "1" to "4"; a first above last gives an empty list.
QStringList numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n)
        items << QString::number(n);
    return items;
}

// Each item holds its Italian text as data: that is what is read back, whatever the language.
void addPortItems(QComboBox* list, int highest) {
    // highest 2 gives three items, for ports 0, 1 and 2.
    for (int port = 0; port <= highest; ++port)
        list->addItem(portItemCaption(port), portItemText(port));
}

// The qualities and the magnet drives, in the order of their items.
constexpr const char* kQualities[] = {QT_TRANSLATE_NOOP("TInstallazione", "Qualità1"),
                                      QT_TRANSLATE_NOOP("TInstallazione", "Qualità2"),
                                      QT_TRANSLATE_NOOP("TInstallazione", "Qualità3"),
                                      QT_TRANSLATE_NOOP("TInstallazione", "Qualità4"),
                                      QT_TRANSLATE_NOOP("TInstallazione", "Qualità5")};
constexpr const char* kMagnetDrives[] = {QT_TRANSLATE_NOOP("TInstallazione", "variabile"),
                                         QT_TRANSLATE_NOOP("TInstallazione", "100%"),
                                         QT_TRANSLATE_NOOP("TInstallazione", "60% /3 Passi"),
                                         QT_TRANSLATE_NOOP("TInstallazione", "100% /3 Passi")};

// Translates in the TInstallazione context, the one the sources were marked with.
QStringList translated(std::span<const char* const> sources) {
    QStringList items;
    for (const char* source : sources)
        items << TInstallazione::tr(source);
    return items;
}

// Puts the items in the language in force; the choice stays.
void setItemTexts(QComboBox* list, const QStringList& items) {
    // Stops at the shorter of the two, so a list built from only the first kMagnetItems texts is
    // renamed without any items being added.
    for (int i = 0; i < list->count() && i < items.size(); ++i)
        list->setItemText(i, items[i]);
}

// The pictures are looked for in the working folder, then among the program's shipped files.
QString picturePath(const char* name) {
    // Relative to the current directory, so the result depends on where the program was started.
    const QString here = QDir::current().filePath(QLatin1String(name));
    if (QFileInfo::exists(here))
        return here;
    const QString shipped = shippedPath(QLatin1String(name));
    // Gives an empty path when the picture is found nowhere: the QPixmap is then null and
    // showDirection keeps the icon it had.
    return QFileInfo::exists(shipped) ? shipped : QString();
}

void showRefusal(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}

} // namespace

TInstallazione::TInstallazione(QWidget* parent)
    : QDialog(parent)
    , refuse_([this](const QString& message) { showRefusal(this, message); }) {
    setObjectName(QStringLiteral("Installazione"));
    // The dialog itself is a widget of no more specific kind, so setControlText gives it its
    // window caption.
    texts_.add(this, QT_TR_NOOP("Installazione"));

    auto* save = texts_.add(new QPushButton(this), QT_TR_NOOP("Salva"));
    save->setObjectName(QStringLiteral("Salva"));
    // With autoDefault off, Enter in a field does not press Save.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TInstallazione::save);
    auto* print = texts_.add(new QPushButton(this), QT_TR_NOOP("Stampa"));
    print->setObjectName(QStringLiteral("Stampa"));
    print->setAutoDefault(false);
    // Stays disabled until setPrint gives it a print function.
    print->setEnabled(false);
    // print_ is read at click time, so a later setPrint takes effect without reconnecting.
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
    columns->addWidget(buildWebAccess());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buildExits());
    layout->addLayout(buttons);
}

// Qt sends LanguageChange to the window when a translator is installed or removed; that is when
// every text is set again.
void TInstallazione::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TInstallazione::retranslate() {
    texts_.retranslate();
    // Only the first port item's caption is set again; the other items keep their texts.
    for (QComboBox* port : ports_)
        port->setItemText(0, portItemCaption(0));
    for (QComboBox* quality : qualities_)
        setItemTexts(quality, translated(kQualities));
    setItemTexts(magnet_, translated(kMagnetDrives));
    setItemTexts(tare_, tareItems());
    for (std::size_t line = 0; line < lineCaptions_.size(); ++line)
        lineCaptions_[line]->setText(tr("Linea %1").arg(line + 1));
    for (std::size_t exit = 0; exit < exitCaptions_.size(); ++exit)
        exitCaptions_[exit]->setText(tr("Us. %1").arg(exit + 1));
    // The direction caption is translated too, and showDirection sets it from right_.
    showDirection();
}

QComboBox* TInstallazione::list(const QString& name, const QStringList& items) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    // Its items change with the language: the list widens with the longest, and the dialog with
    // it, also while it is open.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Minimum lets the list grow past its size hint but never shrink below it.
    box->setSizePolicy(QSizePolicy::Minimum, box->sizePolicy().verticalPolicy());
    box->addItems(items);
    // With no item chosen, the list shows nothing until a value is set.
    box->setCurrentIndex(-1);
    return box;
}

QLineEdit* TInstallazione::edit(const QString& name, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    // The width is 16 pixels plus 12 per character: a two-character field is at most 40 pixels
    // wide and a four-character one 64. With kPathLength the cap comes to about 49 thousand
    // pixels, no limit in practice.
    field->setMaximumWidth(16 + 12 * maxLength);
    return field;
}

QLabel* TInstallazione::addRow(QGridLayout* grid, int row, const char* caption, QWidget* field) {
    // The label goes on the field's parent, so it sits in the same group box; as the buddy, a
    // shortcut in its caption moves focus to the field.
    auto* label = texts_.add(new QLabel(field->parentWidget()), caption);
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return label;
}

QWidget* TInstallazione::buildMachine() {
    auto* box = texts_.add(new QGroupBox(this), QT_TR_NOOP("Macchina"));
    auto* grid = new QGridLayout(box);
    const std::pair<const char*, int> ports[] = {{"ComSel1", kHighestControllerPort},
                                                 {"ComSel2", kHighestReaderPort},
                                                 {"ComSel3", kHighestReaderPort}};
    // Relies on ports_ holding exactly as many lists as the table has pairs, three.
    for (std::size_t i = 0; i < ports_.size(); ++i) {
        ports_[i] = list(QLatin1String(ports[i].first), {});
        addPortItems(ports_[i], ports[i].second);
        // Adding items to an empty list makes the first one current, so the choice has to be
        // cleared again.
        ports_[i]->setCurrentIndex(-1);
    }
    lines_ = list(QStringLiteral("LineeSel1"), numbers(1, kLines));
    exits_ = list(QStringLiteral("UsciteSel2"), numbers(1, kExits));
    cups_ = edit(QStringLiteral("NumTazze1"), 4);
    magnet_ = list(QStringLiteral("TipoAttivMagn1"),
                   translated(std::span(kMagnetDrives).first(kMagnetItems)));
    encoderZero_ = edit(QStringLiteral("FaseZero"), 2);
    direction_ = new QToolButton(this);
    direction_->setObjectName(QStringLiteral("SpeedButton1"));
    direction_->setIconSize(QSize(24, 24));
    direction_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(direction_, &QToolButton::clicked, this, [this] {
        // Each click flips the direction, then shows its picture and caption.
        right_ = !right_;
        showDirection();
    });
    const std::pair<const char*, QWidget*> rows[] = {
        {QT_TR_NOOP("Seriale Centralina"), ports_[0]},
        {QT_TR_NOOP("Seriale S. Barcode"), ports_[1]},
        {QT_TR_NOOP("Seriale S. Scarti"), ports_[2]},
        {QT_TR_NOOP("Numero linee"), lines_},
        {QT_TR_NOOP("Numero Uscite"), exits_},
        {QT_TR_NOOP("Numero Tazze/L."), cups_},
        {QT_TR_NOOP("Tipo attiv. Magn."), magnet_},
        {QT_TR_NOOP("Fase Zero Encoder"), encoderZero_},
        {QT_TR_NOOP("verso rotazione encoder"), direction_}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        QLabel* label = addRow(grid, row++, caption, field);
        // Set at the factory, not on site: kept and saved, not shown.
        if (field == exits_ || field == magnet_) {
            label->hide();
            field->hide();
        }
    }
    // The stretch below the last row keeps the rows at the top of the box.
    grid->setRowStretch(row, 1);
    return box;
}

QWidget* TInstallazione::buildLines() {
    auto* box = texts_.add(new QGroupBox(this), QT_TR_NOOP("Linee"));
    auto* grid = new QGridLayout(box);
    // Row 0 holds the headers, with "Lettura I/F" spanning the start and end columns 1 and 2; line
    // n uses row n.
    grid->addWidget(texts_.add(new QLabel(box), QT_TR_NOOP("Lettura I/F")), 0, 1, 1, 2);
    grid->addWidget(texts_.add(new QLabel(box), QT_TR_NOOP("K-peso")), 0, 3);
    grid->addWidget(texts_.add(new QLabel(box), QT_TR_NOOP("Qualita linee")), 0, 4);
    const QStringList qualities = translated(kQualities);
    for (int line = 0; line < kLines; ++line) {
        const int n = line + 1;
        // Field names number the lines from 1: line index 0 gets Ini1, Fin1 and Kappa1.
        windowStart_[line] = edit(QStringLiteral("Ini%1").arg(n), 2);
        windowEnd_[line] = edit(QStringLiteral("Fin%1").arg(n), 2);
        kappa_[line] = edit(QStringLiteral("Kappa%1").arg(n), 4);
        // The first list's name has a small c, as it always had.
        qualities_[line] =
            list(n == 1 ? QStringLiteral("comboq1") : QStringLiteral("Comboq%1").arg(n), qualities);
        lineCaptions_[line] = new QLabel(tr("Linea %1").arg(n), box);
        grid->addWidget(lineCaptions_[line], n, 0);
        grid->addWidget(windowStart_[line], n, 1);
        grid->addWidget(windowEnd_[line], n, 2);
        grid->addWidget(kappa_[line], n, 3);
        grid->addWidget(qualities_[line], n, 4);
    }
    // Row 5 takes the extra height, below the four line rows.
    grid->setRowStretch(kLines + 1, 1);
    magnetOpening_ = edit(QStringLiteral("Apertura"), 2);
    // Placed in no layout and hidden, so it holds a value without being seen.
    magnetOpening_->hide();
    return box;
}

QWidget* TInstallazione::buildTare() {
    auto* box = texts_.add(new QGroupBox(this), QT_TR_NOOP("Tara e fine campione"));
    auto* grid = new QGridLayout(box);
    tare_ = list(QStringLiteral("tiptara"), tareItems());
    tareDelay_ = edit(QStringLiteral("rittara"), 3);
    sampleEndDistance_ = edit(QStringLiteral("distfc"), 3);
    sampleEndDuration_ = edit(QStringLiteral("pgest"), 2);
    sampleEndDelay_ = edit(QStringLiteral("ritfc"), 2);
    magnetTime_ = edit(QStringLiteral("DurataMagn"), 2);
    // The mask admits digits only, at most two.
    magnetTime_->setInputMask(QStringLiteral("00"));
    const std::pair<const char*, QWidget*> rows[] = {{QT_TR_NOOP("Tipo Tara"), tare_},
                                                     {QT_TR_NOOP("Rit. Tara"), tareDelay_},
                                                     {QT_TR_NOOP("Dist. FC"), sampleEndDistance_},
                                                     {QT_TR_NOOP("Durata FC"), sampleEndDuration_},
                                                     {QT_TR_NOOP("ritardo FC"), sampleEndDelay_}};
    int row = 0;
    for (const auto& [caption, field] : rows)
        addRow(grid, row++, caption, field);
    grid->setRowStretch(row, 1);
    // Like magnetOpening_, placed in no layout and hidden.
    magnetTime_->hide();
    return box;
}

QWidget* TInstallazione::buildExits() {
    // The exit distances are set at the factory: kept and saved, not shown.
    auto* box = texts_.add(new QGroupBox(this), QT_TR_NOOP("Distanza Uscite"));
    auto* grid = new QGridLayout(box);
    for (int exit = 0; exit < kExits; ++exit) {
        exitDistance_[exit] = edit(QStringLiteral("Dist%1").arg(exit + 1), 2);
        exitCaptions_[exit] = new QLabel(tr("Us. %1").arg(exit + 1), box);
        // Ten exits share each band of two rows, with the caption above the field: exit index 23
        // ("Us. 24") goes to rows 4 and 5, column 3.
        grid->addWidget(exitCaptions_[exit], exit / 10 * 2, exit % 10);
        grid->addWidget(exitDistance_[exit], exit / 10 * 2 + 1, exit % 10);
    }
    // Hidden although the constructor still adds it to the layout, so it takes no space.
    box->hide();
    return box;
}

QWidget* TInstallazione::buildWebAccess() {
    auto* box = texts_.add(new QGroupBox(this), QT_TR_NOOP("Accesso web"));
    auto* grid = new QGridLayout(box);
    // Five characters hold any port number up to 65535.
    webPort_ = edit(QStringLiteral("webport"), 5);
    // The longest text of an IPv6 address, its last 32 bits written as IPv4.
    webBind_ = edit(QStringLiteral("webbind"), 45);
    webCert_ = edit(QStringLiteral("webcert"), kPathLength);
    webKey_ = edit(QStringLiteral("webkey"), kPathLength);
    auto* makeToken = texts_.add(new QPushButton(box), QT_TR_NOOP("Genera chiave"));
    makeToken->setObjectName(QStringLiteral("GeneraChiave"));
    makeToken->setAutoDefault(false);
    connect(makeToken, &QPushButton::clicked, this, &TInstallazione::makeWebToken);
    addRow(grid, 0, QT_TR_NOOP("Porta web"), webPort_);
    addRow(grid, 1, QT_TR_NOOP("Indirizzo web"), webBind_);
    addRow(grid, 2, QT_TR_NOOP("Certificato HTTPS (file PEM)"), webCert_);
    addRow(grid, 3, QT_TR_NOOP("Chiave HTTPS (file PEM)"), webKey_);
    // The button spans both columns under the four rows; row 5 takes the extra height.
    grid->addWidget(makeToken, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return box;
}

void TInstallazione::makeWebToken() {
    const QString token = newWebToken();
    // Only the hash is kept, replacing any earlier one; the token text lives only in this method
    // and the box below.
    webTokenHash_ = hashWebToken(token);
    // The one time the token is seen: it must be selectable to be copied, and is never kept.
    QMessageBox shown(QMessageBox::Information, QCoreApplication::applicationName(),
                      tr("Nuova chiave di accesso web:\n\n%1\n\nLa chiave è mostrata solo ora: "
                         "copiarla e conservarla. Vale dopo \"Salva\".")
                          .arg(token),
                      QMessageBox::Ok, this);
    shown.setObjectName(QStringLiteral("ChiaveWeb"));
    // Plain text, so the token shows exactly as generated.
    shown.setTextFormat(Qt::PlainText);
    shown.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    shown.exec();
}

void TInstallazione::showDirection() {
    // right_ picks the picture; when none is found, the icon stays as it was but the caption still
    // changes.
    const QString path = picturePath(right_ ? "encrigth.bmp" : "encleft.bmp");
    const QPixmap picture(path);
    if (!picture.isNull())
        direction_->setIcon(picture);
    direction_->setText(right_ ? tr("destra") : tr("sinistra"));
}

InstallationValues TInstallazione::shownValues() const {
    InstallationValues shown;
    shown.num_linee = lines_->currentText();
    shown.Num_tazze = cups_->text();
    shown.rit_tara = tareDelay_->text();
    shown.tipo_tara = tare_->currentText();
    // Reads the button's caption, so the value is the translated word for the direction.
    shown.dir_encoder = direction_->text();
    shown.zero_encoder = encoderZero_->text();
    for (std::size_t line = 0; line < shown.pi.size(); ++line) {
        shown.pi[line] = windowStart_[line]->text();
        shown.pf[line] = windowEnd_[line]->text();
        shown.kappa[line] = kappa_[line]->text();
        // List values are the shown, translated item texts; a list with nothing chosen gives an
        // empty text.
        shown.qual[line] = qualities_[line]->currentText();
    }
    shown.ser_centr = ports_[0]->currentText();
    shown.ser_barcode = ports_[1]->currentText();
    shown.ser_scarti = ports_[2]->currentText();
    return shown;
}

void TInstallazione::setPrint(Print print) {
    print_ = std::move(print);
    // An empty function disables the button again.
    printButton_->setEnabled(static_cast<bool>(print_));
}

void TInstallazione::save() {
    // An empty text means every value was accepted and the dialog closes as accepted; otherwise
    // the dialog stays open with the values as entered.
    const QString refused = refusedValues();
    if (refused.isEmpty())
        accept();
    else
        refuse_(refused);
}
