/*
 * Gives a line edit a validator refusing any comma, carriage return or line feed.
 */
#include "NoteNumberField.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

void refuseExportSeparators(QLineEdit* field) {
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,\\r\\n]*")), field));
}
