/*
 * Makes the main screen's labels and group boxes, each owned by the parent it is given. Labels
 * carry a "role" property ("value", "caption" or "unit") that the selectors in mainScreenStyle
 * match, so a label's look follows from that property alone. A few widgets are also styled by
 * object name (TotaleG, BloccoAlimentazione). Captions and titles get their text through
 * setTranslatedText.
 */
#include "ScreenFields.h"

#include "TranslatedTexts.h"

#include <QGroupBox>
#include <QLabel>

QLabel* valueField(const QString& name, QWidget* parent, Qt::Alignment alignment) {
    auto* field = new QLabel(parent);
    field->setObjectName(name);
    field->setProperty("role", QStringLiteral("value"));
    // Vertical centring is added to the caller's alignment: Qt::AlignRight gives right-aligned,
    // vertically centred text.
    field->setAlignment(alignment | Qt::AlignVCenter);
    return field;
}

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("caption"));
    return label;
}

QLabel* captionLabel(const char* context, const char* source, QWidget* parent, int number) {
    // The label starts empty; setTranslatedText gives it its text from context and source, passing
    // number along, as QualitySummary does with q for "Qualita %1".
    QLabel* label = captionLabel(QString(), parent);
    setTranslatedText(label, context, source, number);
    return label;
}

QGroupBox* groupBox(const char* context, const char* title, const char* name, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    setTranslatedText(box, context, title);
    return box;
}

QLabel* unitLabel(const QString& name, const QString& text, bool totalsUnit, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("role", QStringLiteral("unit"));
    // Every unit label carries the property, true or false, so a sweep can tell totals units from
    // percentages.
    label->setProperty(kTotalsUnitProperty, totalsUnit);
    return label;
}

// The selectors depend on the role values set above and on object names given by callers; renaming
// either on one side alone drops that widget's style.
QString mainScreenStyle() {
    return QStringLiteral(
        "QMainWindow, QTabWidget::pane, QWidget#Screen { background: #e4e7ea; }"
        "QLabel[role=\"value\"] { background: #ffffff; color: #0b2a4a;"
        "  border: 1px solid #9aa3ab; border-radius: 2px; padding: 1px 6px;"
        "  font-family: 'DejaVu Sans Mono'; font-size: 15px; min-height: 22px; }"
        "QLabel[role=\"caption\"] { color: #2f3b47; font-weight: bold; font-size: 14px; }"
        "QLabel[role=\"unit\"] { color: #4a5661; font-size: 14px; }"
        "QLabel#BloccoAlimentazione { color: #ffffff; background: #c0392b; font-weight: bold;"
        "  border-radius: 3px; padding: 4px 10px; }"
        "QGroupBox { font-weight: bold; color: #2f3b47; border: 1px solid #aab2ba;"
        "  border-radius: 4px; margin-top: 10px; padding-top: 6px; background: #eef0f2; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 4px; }"
        "QTabBar::tab { padding: 7px 22px; font-weight: bold; font-size: 14px; }"
        "QTabBar::tab:selected { background: #ffffff; color: #0b2a4a; }"
        "QLineEdit { font-size: 15px; padding: 2px 4px; min-height: 22px; }"
        "QLabel#TotaleG { font-size: 17px; font-weight: bold; }"
        "QStatusBar QLabel { padding: 0 4px; }");
}
