#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

// Runs the step on the next modal window of this kind, as soon as it is up: the call that opens
// it comes after this one and returns when the step has closed it. The wait ends with the owner
// (the window under test) or after five seconds; a window that never came up then fails the test
// on what it did not see.
template <class Window> void whenShown(QObject* owner, std::function<void(Window&)> step) {
    auto* poll = new QTimer(owner);
    auto tries = std::make_shared<int>(500);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, step = std::move(step)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window && --*tries > 0)
            return;
        poll->stop();
        poll->deleteLater();
        if (window)
            step(*window);
    });
    poll->start(10);
}
