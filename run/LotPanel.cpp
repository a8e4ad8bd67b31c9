#include "LotPanel.h"

#include "ScreenFields.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("LotPanel", text);
}

QLineEdit* lineEdit(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(20);
    return edit;
}

} // namespace

QWidget* buildLotFields(QWidget* parent) {
    auto* box = new QGroupBox(tr("Partita"), parent);
    box->setObjectName(QStringLiteral("Partita"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(captionLabel(tr("Bolla N."), box), 0, 0);
    grid->addWidget(lineEdit(QStringLiteral("numBolla"), QString(), box), 0, 1);
    grid->addWidget(captionLabel(tr("Totale Partita kg"), box), 1, 0);
    grid->addWidget(lineEdit(QStringLiteral("totPartita"), QStringLiteral("0"), box), 1, 1);
    return box;
}

QWidget* buildCupFields(QWidget* parent) {
    auto* box = new QGroupBox(tr("Tazze"), parent);
    box->setObjectName(QStringLiteral("Tazze"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(captionLabel(tr("tazza N."), box), 0, 0);
    grid->addWidget(valueField(QStringLiteral("NumeroTazza"), box, Qt::AlignRight), 0, 1);
    auto* badCaption = captionLabel(tr("tazze sbagliate"), box);
    badCaption->setObjectName(QStringLiteral("LabelTazzeSbagliate"));
    grid->addWidget(badCaption, 1, 0);
    grid->addWidget(valueField(QStringLiteral("TazzeSbagliate"), box, Qt::AlignRight), 1, 1);
    grid->setColumnMinimumWidth(1, 70);
    return box;
}

QWidget* buildBarcodeList(QWidget* parent) {
    auto* box = new QGroupBox(tr("lista Barcode "), parent);
    box->setObjectName(QStringLiteral("BarcodeBox"));
    auto* list = new QPlainTextEdit(box);
    list->setObjectName(QStringLiteral("ListaBarcode"));
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(list);
    return box;
}
