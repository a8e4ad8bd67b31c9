/*
 * Builds the three group boxes of the lot area on the main screen, each owned by the parent it is
 * given. Their child widgets carry object names so that other code can find them with findChild,
 * as wireNotes does for numBolla and totPartita. Captions are passed as untranslated source texts
 * marked with QT_TRANSLATE_NOOP under the LotPanel context, and the ScreenFields helpers turn them
 * into widgets.
 */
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

// Must equal the context written in each QT_TRANSLATE_NOOP("LotPanel", ...) below, or the caption
// lookups will not find the extracted texts.
constexpr const char* kContext = "LotPanel";

// The edit is owned by parent and accepts at most 20 characters.
QLineEdit* lineEdit(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setMaxLength(20);
    return edit;
}

} // namespace

QWidget* buildLotFields(QWidget* parent) {
    auto* box = groupBox(kContext, QT_TRANSLATE_NOOP("LotPanel", "Partita"), "Partita", parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("LotPanel", "Bolla N."), box), 0, 0);
    grid->addWidget(lineEdit(QStringLiteral("numBolla"), QString(), box), 0, 1);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("LotPanel", "Totale Partita kg"), box),
                    1, 0);
    // Unlike numBolla, which starts empty, the lot weight starts at "0".
    grid->addWidget(lineEdit(QStringLiteral("totPartita"), QStringLiteral("0"), box), 1, 1);
    return box;
}

QWidget* buildCupFields(QWidget* parent) {
    auto* box = groupBox(kContext, QT_TRANSLATE_NOOP("LotPanel", "Tazze"), "Tazze", parent);
    auto* grid = new QGridLayout(box);
    grid->addWidget(captionLabel(kContext, QT_TRANSLATE_NOOP("LotPanel", "tazza N."), box), 0, 0);
    grid->addWidget(valueField(QStringLiteral("NumeroTazza"), box, Qt::AlignRight), 0, 1);
    auto* badCaption =
        captionLabel(kContext, QT_TRANSLATE_NOOP("LotPanel", "tazze sbagliate"), box);
    // Gets its own object name so it can be found apart from the other caption labels.
    badCaption->setObjectName(QStringLiteral("LabelTazzeSbagliate"));
    grid->addWidget(badCaption, 1, 0);
    grid->addWidget(valueField(QStringLiteral("TazzeSbagliate"), box, Qt::AlignRight), 1, 1);
    // Keeps the value column at least 70 pixels wide, whatever the two fields hold.
    grid->setColumnMinimumWidth(1, 70);
    return box;
}

QWidget* buildBarcodeList(QWidget* parent) {
    auto* box =
        groupBox(kContext, QT_TRANSLATE_NOOP("LotPanel", "lista Barcode "), "BarcodeBox", parent);
    auto* list = new QPlainTextEdit(box);
    list->setObjectName(QStringLiteral("ListaBarcode"));
    // No wrapping, so each scanned code stays on its own line however long it is.
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(list);
    return box;
}
