/*
 * Shows a modal question whose Yes and No buttons carry the program's own translated texts and
 * object names, and tells whether Yes ended it.
 */
#include "QuestionBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("QuestionBox", "&Sì"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("QuestionBox", "&No"), QMessageBox::NoRole);
    yes->setObjectName(QStringLiteral("Yes"));
    no->setObjectName(QStringLiteral("No"));
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    // Return presses the default Yes; any other way out gives false.
    return box.clickedButton() == yes;
}
