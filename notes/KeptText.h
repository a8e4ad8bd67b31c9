#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Edits that keep a number of characters, whatever is typed or pasted.

// A line edit that keeps `kept` characters: a longer text loses first the blanks it starts with
// (the padding of a number shown right-aligned, so that a digit typed into "     300" is not the
// one cut away), then its end. The caret stays beside its character.
QLineEdit* keptLineEdit(const QString& name, int kept, QWidget* parent);

// A text edit of a few lines that keeps `kept` characters counted without line breaks: a text
// longer than that becomes its first `kept` characters on a single line; a shorter one stays as
// typed.
QPlainTextEdit* keptLinesEdit(const QString& name, int kept, QWidget* parent);
