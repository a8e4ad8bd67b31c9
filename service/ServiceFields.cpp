/*
 * Builds the read-only fields and buttons of the service windows and formats the numbers they
 * show; the helpers keep no state.
 */
#include "ServiceFields.h"

#include "NumberText.h"

#include <QLineEdit>
#include <QPushButton>

QLineEdit* readingField(QWidget* parent, const QString& name, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFocusPolicy(Qt::NoFocus);
    // Wide enough for six digits in the field's own font, so readings are not clipped.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    return field;
}

QPushButton* namedButton(QWidget* parent, const QString& caption, const QString& name) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString scaledWeight(const std::string& text, int weightMultiplier) {
    if (weightMultiplier < 2)
        return QString::fromStdString(text);
    const LenientNumber weight = readLenient(text);
    // A text that does not read cleanly becomes 0, shown as "0000"; the product is taken in long
    // long, so "12" with multiplier 3 gives 36 and then "0036".
    const long long value = weight.clean ? 1LL * weight.value * weightMultiplier : 0;
    return QString::fromStdString(padZeros(std::to_string(value), 4));
}

QString aligned4(long long value) {
    return QString::fromStdString(rightAligned(value, 4));
}

QString threeDigits(long long value) {
    std::string text = rightAligned(value, 3);
    // Only the first two places are filled: 7 becomes "  7" and then "007".
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
        if (text[i] == ' ')
            text[i] = '0';
    }
    return QString::fromStdString(text);
}
