#include "kl2passwd.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tpasswd::Tpasswd(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("passwd"));
    setWindowTitle(tr("Password Accesso Servizio"));

    auto* label = new QLabel(tr("Password"), this);
    label->setObjectName(QStringLiteral("Label1"));
    passwd_ = new QLineEdit(this);
    passwd_->setObjectName(QStringLiteral("passwd"));
    passwd_->setEchoMode(QLineEdit::Password);
    label->setBuddy(passwd_);

    auto* enter = new QPushButton(tr("Entra"), this);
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

void Tpasswd::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    passwd_->setFocus();
}
