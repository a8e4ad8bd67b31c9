/*
 * Builds the service-password dialog: a masked edit with its caption, and a default "Entra" button
 * beneath it. Each visible text is registered with texts_, so changeEvent can translate them again
 * when the language changes. Entra, or Return through the default button, closes the dialog as
 * accepted when anything was typed and as rejected when the edit is empty. The caller then reads
 * typed() and can clear() the edit before showing the dialog again.
 */
#include "kl2passwd.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tpasswd::Tpasswd(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("passwd"));
    texts_.add(this, QT_TR_NOOP("Password Accesso Servizio"));

    auto* label = texts_.add(new QLabel(this), QT_TR_NOOP("Password"));
    label->setObjectName(QStringLiteral("Label1"));
    passwd_ = new QLineEdit(this);
    passwd_->setObjectName(QStringLiteral("passwd"));
    passwd_->setEchoMode(QLineEdit::Password);
    label->setBuddy(passwd_);

    auto* enter = texts_.add(new QPushButton(this), QT_TR_NOOP("Entra"));
    enter->setObjectName(QStringLiteral("Entra"));
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this,
            [this] { done(passwd_->text().isEmpty() ? Rejected : Accepted); });

    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(passwd_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(enter, 0, Qt::AlignRight);
}

QString Tpasswd::typed() const {
    return passwd_->text();
}

void Tpasswd::clear() {
    passwd_->clear();
}

void Tpasswd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        texts_.retranslate();
    QDialog::changeEvent(event);
}

// Focus is set after the base show, so each opening puts the cursor in the edit.
void Tpasswd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    passwd_->setFocus();
}
