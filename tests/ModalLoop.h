#pragma once

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

// Runs a nested event loop, as a modal box does while it is up, until the condition holds or the
// limit passes; true when it held. A box's loop is a QEventLoop: the event sources a nested
// processEvents() would leave alone run in it as they do under a real box.
inline bool modalLoopUntil(const std::function<bool()>& condition,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}
