#include "DetachedFlows.h"

#include <QtGlobal>

#include <exception>

void DetachedFlows::start(QCoro::Task<> flow) {
    // The returned task goes at once; the coroutine frame lives on until the flow ends.
    follow(std::move(flow));
}

QCoro::Task<> DetachedFlows::follow(QCoro::Task<> flow) {
    ++running_;
    try {
        co_await flow;
    } catch (const std::exception& e) {
        qCritical("A flow ended with an unexpected error: %s", e.what());
    } catch (...) {
        qCritical("A flow ended with an unexpected error");
    }
    --running_;
}
