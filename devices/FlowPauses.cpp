/*
 * Suspends a flow on a single-shot timer and resumes it when the timer fires, or earlier when
 * shutDown resumes every waiting flow; waiting_ keeps each pause's timer and flow together.
 */
#include "FlowPauses.h"

#include <QTimer>

#include <algorithm>

void FlowPauses::start(std::coroutine_handle<> flow, std::chrono::milliseconds length) {
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, timer] { wake(timer); });
    waiting_.push_back({timer, flow});
    timer->start(length);
}

void FlowPauses::wake(QTimer* timer) {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(),
                                    [timer](const Waiting& w) { return w.timer == timer; });
    if (found == waiting_.end())
        return;
    const std::coroutine_handle<> flow = found->flow;
    // The entry goes before the resume, since the resumed flow may pause again and add to
    // waiting_.
    waiting_.erase(found);
    timer->deleteLater();
    flow.resume();
}

void FlowPauses::shutDown() {
    closed_ = true;
    // A flow resumed here may pause again: that pause ends at once, as the pauses are closed.
    while (!waiting_.empty()) {
        // Copied first, so the entry outlives its removal from the vector.
        const Waiting first = waiting_.front();
        waiting_.erase(waiting_.begin());
        first.timer->stop();
        first.timer->deleteLater();
        first.flow.resume();
    }
}
