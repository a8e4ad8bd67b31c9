/*
 * Builds Qt edits that hold their text to a character limit by rewriting it in their own
 * textChanged handlers. Each rewrite re-enters the handler, which then returns because the text
 * fits.
 */
#include "KeptText.h"

#include "NoteBuffer.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

QLineEdit* keptLineEdit(const QString& name, int kept, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    QObject::connect(field, &QLineEdit::textChanged, field, [field, kept](const QString& typed) {
        if (typed.size() <= kept)
            return;
        QString text = typed;
        int dropped = 0;
        // Leading blanks go only while the text is too long. With kept 8, typing '5' to give '
        // 3005' removes one blank, leaving '    3005'.
        while (text.size() > kept && text.startsWith(QLatin1Char(' '))) {
            text.remove(0, 1);
            ++dropped;
        }
        text.truncate(kept);
        // The caret shifts left by the blanks removed and is clamped, since truncation may have
        // cut where it stood.
        const int caret = field->cursorPosition() - dropped;
        field->setText(text); // comes back here within the limit
        field->setCursorPosition(std::clamp(caret, 0, kept));
    });
    return field;
}

QPlainTextEdit* keptLinesEdit(const QString& name, int kept, QWidget* parent) {
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(name);
    field->setTabChangesFocus(true);
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, kept] {
        // The count uses the joined text, so line breaks do not use up the limit.
        const QString joined = joinedLines(field->toPlainText());
        if (joined.size() <= kept)
            return;
        field->setPlainText(joined.left(kept)); // comes back here within the limit
        // The caret goes to the end, after the kept characters, where typing continues.
        field->moveCursor(QTextCursor::End);
    });
    return field;
}
