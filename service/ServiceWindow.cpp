#include "ServiceWindow.h"

ServiceWindow::ServiceWindow(ServiceRun& run, QWidget* parent)
    : QDialog(parent)
    , run_(run) {
    connect(this, &QDialog::finished, this, [this](int result) { run_.startFlow(closed(result)); });
}

bool ServiceWindow::beginUse() {
    if (inUse_)
        return false;
    inUse_ = true;
    return true;
}

bool ServiceWindow::controllerOn() {
    if (run_.connected())
        return true;
    run_.error(tr("La centralina è spenta, accenderla per favore!"));
    return false;
}

void ServiceWindow::showModal() {
    setModal(true);
    open();
}
