#pragma once

#include "ServiceRun.h"

#include <QCoroTask>
#include <QDialog>

// A service window: a dialog of the main window, modal while it is up, that a flow opens and
// another flow closes. Opening runs from the menu command until the window shows (or refuses to
// open); closing, whichever way the window goes (a button, Escape, the close box), runs
// closed() with the dialog's result. From the first step of opening to the last of closing the
// window is in use, and a second menu command meanwhile does nothing.
class ServiceWindow : public QDialog {
    Q_OBJECT
public:
    ServiceWindow(ServiceRun& run, QWidget* parent);

    bool inUse() const { return inUse_; }

protected:
    // Starts opening: false when the window is still in use.
    bool beginUse();
    // Opening ended without showing the window, or closing is over.
    void endUse() { inUse_ = false; }
    // True when the controller is on line; otherwise the operator is told so.
    bool controllerOn();
    // Shows the window modally without waiting for it: the flow that opened it goes on.
    void showModal();
    // What closing does; it ends with endUse().
    virtual QCoro::Task<> closed(int result) = 0;

    ServiceRun& run_;

private:
    bool inUse_ = false;
};
