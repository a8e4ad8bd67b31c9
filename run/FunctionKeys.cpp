/*
 * Binds function keys to the main window as window-wide shortcuts, and adds a filter that beeps on
 * key release.
 */
#include "FunctionKeys.h"

#include "OperatorBoxes.h"
#include "kl2main.h"

#include <QKeyEvent>

#include <QShortcut>

void addFunctionKey(TMain& window, Qt::Key key, bool needsController,
                    std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    // A window shortcut fires while focus is in any field of the window, but not while another
    // top-level window, such as a modal dialog, is active.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&window, needsController, action = std::move(action)] {
                         // The controller is checked at each press, so a key follows the
                         // connection as it comes and goes.
                         if (!needsController || window.runState().connected)
                             action();
                     });
}

namespace {

class KeyUpBeep : public QObject {
public:
    explicit KeyUpBeep(TMain& window)
        : QObject(&window)
        , window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Auto-repeat releases are skipped, so holding a key down beeps only once.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            window_.boxes().beep();
        return QObject::eventFilter(watched, event);
    }

private:
    TMain& window_;
};

} // namespace

void beepOnKeyUp(TMain& window) {
    window.installEventFilter(new KeyUpBeep(window));
}
