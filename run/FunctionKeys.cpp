#include "FunctionKeys.h"

#include "kl2main.h"

#include <QShortcut>

void addFunctionKey(TMain& window, Qt::Key key, bool needsController,
                    std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(key), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&window, needsController, action = std::move(action)] {
                         if (!needsController || window.runState().connected)
                             action();
                     });
}
