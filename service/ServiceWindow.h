#pragma once

#include "FixedTexts.h"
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
    // Every text of the window in the language in force: called by each window's constructor and
    // again when the language changes.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;

    // Starts opening: false when the window is still in use.
    bool beginUse();
    // Starts opening a window that needs the controller. False, and nothing opens, when the
    // window is still in use, when the operator answers No to the question (if one is given), or
    // when the controller is off (the operator is told).
    bool beginOpening(const QString& question = {});
    // Opening ended without showing the window, or closing is over.
    void endUse() { inUse_ = false; }
    // Shows the window modally without waiting for it: the flow that opened it goes on.
    void showModal();
    // Ends the window's stream with a stop operation of the link, holding the line meanwhile.
    // What the link answers: false also when no stream ran.
    QCoro::Task<bool> endStream(bool (cDravo::*stop)());
    // The last step of closing: the polling loop gets its status query back.
    void endClosing();
    // What closing does; it ends with endClosing() or endUse().
    virtual QCoro::Task<> closed(int result) = 0;

    ServiceRun& run_;

private:
    bool inUse_ = false;
};
