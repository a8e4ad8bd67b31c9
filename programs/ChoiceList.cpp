/*
 * Builds the pick-one-line dialog: a prompt, the count and the list in a grid whose lower rows
 * subclasses fill. The texts stay untranslated in texts_ and are translated by retranslate at
 * construction and at every language change. A click or activation on a line records its row and
 * accepts; exec clears the previous choice first.
 */
#include "ChoiceList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

ChoiceList::ChoiceList(const ChoiceTexts& texts, QWidget* parent)
    : QDialog(parent)
    , texts_(texts) {
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("Label1"));
    countCaption_ = new QLabel(this);
    countCaption_->setObjectName(QStringLiteral("Label2"));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("NumMax"));
    count_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ListaBox"));
    // The fields of the lines stand in columns.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Every line is one line high: a long archive fills the list at once.
    list_->setUniformItemSizes(true);
    list_->setMinimumSize(420, 300);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });

    grid_ = new QGridLayout(this);
    grid_->addWidget(prompt_, 0, 0);
    grid_->addWidget(countCaption_, 0, 1, Qt::AlignRight);
    grid_->addWidget(count_, 0, 2);
    grid_->addWidget(list_, 1, 0, 1, 3);
    // In this constructor only the base version runs, so a subclass calls its own retranslate from
    // its constructor.
    retranslate();
}

void ChoiceList::retranslate() {
    setWindowTitle(QCoreApplication::translate(texts_.context, texts_.title));
    prompt_->setText(QCoreApplication::translate(texts_.context, texts_.prompt));
    countCaption_->setText(QCoreApplication::translate(texts_.context, texts_.countCaption));
}

void ChoiceList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ChoiceList::setLines(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
    // Right-aligned in a field four wide: 7 lines show as "   7", and a count above 9999 widens
    // the field.
    count_->setText(QStringLiteral("%1").arg(lines.size(), 4));
}

int ChoiceList::exec() {
    // Reset so that a list closed without a click reports -1, not the row chosen the time before.
    chosen_ = -1;
    list_->setFocus();
    return QDialog::exec();
}

void ChoiceList::choose(int row) {
    chosen_ = row;
    accept();
}
