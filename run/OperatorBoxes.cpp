#include "OperatorBoxes.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxes::beep() {
    QApplication::beep();
}

void MessageBoxes::showError(const std::string& text) {
    error(QString::fromStdString(text));
}

void MessageBoxes::information(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationName(), text);
}

void MessageBoxes::error(const QString& text) {
    QMessageBox::critical(parent_, QApplication::applicationName(), text);
}

bool MessageBoxes::question(const QString& text) {
    return QMessageBox::question(parent_, QApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
