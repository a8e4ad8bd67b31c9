#pragma once

#include "ExchangeLane.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>

// One exchange awaited by a flow: `co_await` runs the work on the lane's I/O thread and resumes
// the flow on the user-interface thread with its result. On a lane that has shut down the work
// does not run and the flow goes on at once with R{}, so R{} has to mean failure (false,
// std::nullopt). An exception thrown by the work is thrown again in the flow.
template <typename R> class [[nodiscard]] Exchange {
    static_assert(std::is_default_constructible_v<R>, "an exchange that never ran gives R{}");

public:
    Exchange(ExchangeLane& lane, std::function<R()> work)
        : lane_(lane)
        , work_(std::move(work)) {}

    bool await_ready() const noexcept { return lane_.closed(); }

    void await_suspend(std::coroutine_handle<> flow) {
        lane_.submit(
            [this] {
                try {
                    result_ = work_();
                } catch (...) {
                    error_ = std::current_exception();
                }
            },
            [flow] { flow.resume(); });
    }

    R await_resume() {
        if (error_) {
            std::rethrow_exception(error_);
        }
        return std::move(result_);
    }

private:
    ExchangeLane& lane_;
    std::function<R()> work_;
    R result_{};
    std::exception_ptr error_;
};
