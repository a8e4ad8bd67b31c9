#pragma once

#include <QString>

#include <string>

class QLineEdit;
class QPushButton;
class QWidget;

// The controls every service window is built from, each carrying its name as objectName.

// A read-only field, right-aligned, for a reading of the machine.
QLineEdit* readingField(QWidget* parent, const QString& name, const QString& text = {});
QPushButton* namedButton(QWidget* parent, const QString& caption, const QString& name);

// The number texts the service windows show.

// A weight as the controller sent it, in the operator's unit: with a weight multiplier of 2 or
// more the value times the multiplier, left-filled with "0" to 4 digits ("0000" for a text that
// is not a number); below 2 the text as it came.
QString scaledWeight(const std::string& text, int weightMultiplier);
// The value right-aligned in 4 characters, as the controller's fields are shown.
QString aligned4(long long value);
// The value right-aligned in 3 characters with its first two blanks turned into "0" ("010").
QString threeDigits(long long value);
