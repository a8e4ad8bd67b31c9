#pragma once

#include <QObject>

#include <chrono>
#include <coroutine>
#include <vector>

class QTimer;

// Waits of a window's flows that keep the event loop running (`co_await pauses.pause(345ms)`),
// and end early, all at once, when the window shuts them down before it goes: no flow is left
// suspended on a timer that would wake it after its window is gone. Like a device lane, a
// shut-down resumes every waiting flow before it returns, and later pauses end at once.
class FlowPauses : public QObject {
public:
    class Pause {
    public:
        Pause(FlowPauses& owner, std::chrono::milliseconds length)
            : owner_(owner)
            , length_(length) {}
        bool await_ready() const noexcept { return owner_.closed_ || length_.count() <= 0; }
        void await_suspend(std::coroutine_handle<> flow) { owner_.start(flow, length_); }
        void await_resume() const noexcept {}

    private:
        FlowPauses& owner_;
        std::chrono::milliseconds length_;
    };

    FlowPauses() = default;
    ~FlowPauses() override { shutDown(); }

    [[nodiscard]] Pause pause(std::chrono::milliseconds length) { return Pause(*this, length); }
    void shutDown();

private:
    struct Waiting {
        QTimer* timer;
        std::coroutine_handle<> flow;
    };

    void start(std::coroutine_handle<> flow, std::chrono::milliseconds length);
    void wake(QTimer* timer);

    bool closed_ = false;
    std::vector<Waiting> waiting_;
};
