/*
 * Builds the about dialog: a picture column beside four word-wrapped labels and one OK button.
 * Every text is filled in retranslate, which runs at construction, before each showing and on each
 * language change. showAbout swaps in a customer picture and notice only when a customer logo file
 * is in the working folder.
 */
#include "kl2ab.h"

#include "ProgramVersion.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kPictureSize = 96;

} // namespace

QString firstExistingFile(const QString& folder, const QStringList& names) {
    const QDir dir(folder);
    for (const QString& name : names) {
        // Each name is used as a name filter, so it matches without regard to case as long as
        // QDir::CaseSensitive is not passed. The first name with a hit wins, and of its hits the
        // first one listed.
        const QStringList found = dir.entryList({name}, QDir::Files);
        if (!found.isEmpty())
            return dir.filePath(found.first());
    }
    return {};
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("ProgramIcon"));
    picture_->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(kPictureSize));
    picture_->setAlignment(Qt::AlignCenter);
    const auto label = [this](const char* name) {
        auto* text = new QLabel(this);
        text->setObjectName(QLatin1String(name));
        text->setWordWrap(true);
        return text;
    };
    product_ = label("ProductName");
    version_ = label("Version");
    notice_ = label("Copyright");
    comments_ = label("Comments");

    auto* buttons = new QDialogButtonBox(this);
    // The button gets no text here; retranslate finds it by this object name to set its text.
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture_, 0, 0, 4, 1, Qt::AlignTop);
    layout->addWidget(product_, 0, 1);
    layout->addWidget(version_, 1, 1);
    layout->addWidget(notice_, 2, 1);
    layout->addWidget(comments_, 3, 1);
    layout->addWidget(buttons, 4, 0, 1, 2, Qt::AlignHCenter);
    layout->setColumnMinimumWidth(1, 300);
    retranslate();
}

void TAboutBox::showAbout(const QString& customerNotice) {
    const QString folder = QDir::currentPath();
    // Cleared at every showing, so an earlier notice does not survive once the logo file is gone.
    customerNotice_.clear();
    if (!firstExistingFile(folder, {QStringLiteral("customer.jpg"), QStringLiteral("customer.bmp")})
             .isEmpty()) {
        // A customer.* file alone turns the customer look on, but a cliente.* picture is preferred
        // for the image when there is one.
        const QString picture = firstExistingFile(
            folder, {QStringLiteral("cliente.jpg"), QStringLiteral("cliente.bmp"),
                     QStringLiteral("customer.jpg"), QStringLiteral("customer.bmp")});
        const QPixmap image(picture);
        // A picture that does not read leaves the one before.
        if (!image.isNull())
            picture_->setPixmap(image.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
        customerNotice_ = customerNotice;
    }
    retranslate();
    exec();
}

void TAboutBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TAboutBox::retranslate() {
    setWindowTitle(tr("Informazioni Programma"));
    product_->setText(tr("Nome Prodotto : ") + QLatin1String(kProductName));
    version_->setText(tr("Versione : ") + QLatin1String(kProgramVersion));
    notice_->setText(customerNotice_.isEmpty()
                         ? tr("Copyright © Quarvel - Tutti i diritti riservati")
                         : customerNotice_);
    comments_->setText(tr("Programma Gestione Calibratrice"));
    findChild<QPushButton*>(QStringLiteral("OKButton"))->setText(tr("OK"));
}
