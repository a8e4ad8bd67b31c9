/*
 * Stores each control's context, source text and number as a three-item string list in a dynamic
 * property, one property per kind of text. Each text is translated through
 * QCoreApplication::translate when it is set and again on every sweep. The setters store the text,
 * then apply it at once. retranslateTexts walks a root and its descendants and applies whatever
 * properties each holds, so controls without them are passed over.
 */
#include "TranslatedTexts.h"

#include "ControlText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTabWidget>
#include <QVariant>
#include <optional>

namespace {

constexpr const char* kText = "orvText";
constexpr const char* kToolTip = "orvToolTip";
constexpr const char* kTab = "orvTabText";

// Context, source and the number as text (empty for none).
void remember(QObject* control, const char* property, const char* context, const char* source,
              int number) {
    // The number is kept as text so the list holds only strings, and an empty third item means no
    // substitution. For example, number 3 stores "3", and a translated "Linea %1" becomes "Linea
    // 3".
    control->setProperty(property, QStringList{QLatin1String(context), QString::fromUtf8(source),
                                               number < 0 ? QString() : QString::number(number)});
}

std::optional<QString> recalled(const QObject* control, const char* property) {
    const QVariant stored = control->property(property);
    // A property never set, or cleared by forgetTranslatedText, reads as an invalid variant, and
    // that text is left alone.
    if (!stored.isValid())
        return std::nullopt;
    const QStringList parts = stored.toStringList();
    QString text =
        QCoreApplication::translate(parts[0].toUtf8().constData(), parts[1].toUtf8().constData());
    if (!parts[2].isEmpty())
        text = text.arg(parts[2]);
    return text;
}

void applyTabText(QWidget* page, const QString& text) {
    // A page sits in the tab widget's stack: its parent is the stack, the stack's the tabs.
    for (QObject* up = page->parent(); up; up = up->parent()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            tabs->setTabText(tabs->indexOf(page), text);
            return;
        }
    }
}

void retranslateOne(QObject* control) {
    if (const auto text = recalled(control, kText))
        setControlText(control, *text);
    if (const auto tip = recalled(control, kToolTip))
        static_cast<QWidget*>(control)->setToolTip(*tip);
    if (const auto tab = recalled(control, kTab))
        applyTabText(static_cast<QWidget*>(control), *tab);
}

} // namespace

void setTranslatedText(QObject* control, const char* context, const char* source, int number) {
    remember(control, kText, context, source, number);
    retranslateOne(control);
}

void forgetTranslatedText(QObject* control) {
    control->setProperty(kText, QVariant());
}

void setTranslatedToolTip(QWidget* control, const char* context, const char* source) {
    remember(control, kToolTip, context, source, -1);
    retranslateOne(control);
}

void setTranslatedTabText(QWidget* page, const char* context, const char* source, int number) {
    remember(page, kTab, context, source, number);
    retranslateOne(page);
}

void retranslateTexts(QObject* root) {
    // The root goes first because findChildren returns only descendants, not the object itself.
    retranslateOne(root);
    for (QObject* child : root->findChildren<QObject*>())
        retranslateOne(child);
}
