/*
 * Shows the main window's operator messages as modal message boxes, with the application name as
 * title and parent_, possibly null, as owner. Each box first calls wakeNestedLoops. The link's
 * std::string errors go through the same error box.
 */
#include "OperatorBoxes.h"

#include "EventLog.h"
#include "ExchangeLane.h"
#include "QuestionBox.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxes::beep() {
    QApplication::beep();
}

void MessageBoxes::showError(const std::string& text) {
    error(QString::fromStdString(text));
}

void MessageBoxes::log(const std::string& text) {
    // The text is logged with a CR LF line ending.
    logEvent(text + "\r\n");
}

void MessageBoxes::information(const QString& text) {
    wakeNestedLoops();
    QMessageBox::information(parent_, QApplication::applicationName(), text);
}

void MessageBoxes::error(const QString& text) {
    wakeNestedLoops();
    QMessageBox::critical(parent_, QApplication::applicationName(), text);
}

bool MessageBoxes::question(const QString& text) {
    wakeNestedLoops();
    return askYesNo(parent_, QApplication::applicationName(), text);
}
