/*
 * The base of the service windows: tracks whether a window is in use from opening to closing,
 * turns the dialog's finish into a closing flow, and holds the line while a stream is stopped.
 */
#include "ServiceWindow.h"

#include "clDravo.h"

#include <QEvent>

ServiceWindow::ServiceWindow(ServiceRun& run, QWidget* parent)
    : QDialog(parent)
    , run_(run) {
    // Every way the dialog ends emits finished, so closed() runs as a flow of the main window.
    connect(this, &QDialog::finished, this, [this](int result) { run_.startFlow(closed(result)); });
}

void ServiceWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool ServiceWindow::beginUse() {
    if (inUse_)
        return false;
    inUse_ = true;
    return true;
}

bool ServiceWindow::beginOpening(const QString& question) {
    // The question is asked before the controller is checked, so a No answer never shows the
    // error.
    if (inUse_ || (!question.isEmpty() && !run_.question(question)))
        return false;
    if (!run_.connected()) {
        run_.error(tr("La centralina è spenta, accenderla per favore!"));
        return false;
    }
    return beginUse();
}

void ServiceWindow::showModal() {
    setModal(true);
    open();
}

QCoro::Task<bool> ServiceWindow::endStream(bool (cDravo::*stop)()) {
    // The hold lives until the coroutine returns, keeping the status query off the line during the
    // stop.
    const auto hold = run_.holdLine();
    const bool stopped =
        co_await controllerExchange(run_, [stop](cDravo& c) { return (c.*stop)(); });
    co_return stopped;
}

void ServiceWindow::endClosing() {
    run_.setServiceMode(ServiceRun::kNoWindow);
    endUse();
}
