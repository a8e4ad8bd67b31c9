#include "kl2slprg.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

TListaProgrammi::TListaProgrammi(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ListaProgrammi"));
    setWindowTitle(tr("Lista Programmi"));

    auto* prompt = new QLabel(tr("Selezionare il programma"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    auto* countCaption = new QLabel(tr("Numero  Programmi"), this);
    countCaption->setObjectName(QStringLiteral("Label2"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("NumMax"));
    count_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListaBox"));
    // Codes and descriptions line up in columns.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setMinimumSize(420, 300);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0);
    layout->addWidget(countCaption, 0, 1, Qt::AlignRight);
    layout->addWidget(count_, 0, 2);
    layout->addWidget(list_, 1, 0, 1, 3);
}

void TListaProgrammi::setLines(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
    count_->setText(QStringLiteral("%1").arg(lines.size(), 4));
}

int TListaProgrammi::exec() {
    chosen_ = -1;
    list_->setFocus();
    return QDialog::exec();
}

void TListaProgrammi::choose(int row) {
    chosen_ = row;
    accept();
}
