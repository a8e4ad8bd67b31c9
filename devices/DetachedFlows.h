#pragma once

#include <QCoroTask>

// The flows of a window that nobody awaits: a tick, a menu command, a timer's work. Each runs
// until its first wait and goes on when its exchange is over; the count says how many are under
// way (tests wait for none). An exception that escapes a flow is a fault of the program: it is
// reported on the error output with qCritical, never swallowed.
class DetachedFlows {
public:
    DetachedFlows() = default;
    DetachedFlows(const DetachedFlows&) = delete;
    DetachedFlows& operator=(const DetachedFlows&) = delete;

    void start(QCoro::Task<> flow);
    int running() const { return running_; }

private:
    QCoro::Task<> follow(QCoro::Task<> flow);

    int running_ = 0;
};
