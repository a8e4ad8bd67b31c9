#pragma once

#include "GradeTotals.h"

#include <QCoroTask>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

// The controller keeps two sets of counters: the running totals (letter "V"), zeroed by the
// operator, and the lot totals ("v"), zeroed at the end of each lot.
enum class Counters { Running, Lot };

// One complete or incomplete reading of a set of counters, in a record of its own.
struct TotalsReading {
    GradeTotals totals{};
    // Every page answered: only such a reading may be shown or kept as a lot's totals.
    bool complete = false;
};

// One reading of the controller's totals at a time. Whoever asks while a reading is under way
// either joins it (the same counters: its result is theirs too) or waits for it to end and then
// reads afresh, so two readings never interleave their pages on the line nor add up into one
// record. The end of a lot reads afresh: its totals are taken after it asked.
class TotalsReadings {
public:
    using Reader = std::function<QCoro::Task<TotalsReading>(Counters)>;

    explicit TotalsReadings(Reader reader)
        : reader_(std::move(reader)) {}
    TotalsReadings(const TotalsReadings&) = delete;
    TotalsReadings& operator=(const TotalsReadings&) = delete;

    QCoro::Task<TotalsReading> joined(Counters counters);
    QCoro::Task<TotalsReading> afresh(Counters counters);
    bool underWay() const { return current_ != nullptr; }

private:
    struct Flight {
        Counters counters;
        TotalsReading result;
        bool landed = false;
        std::vector<std::coroutine_handle<>> waiting;
    };

    // Suspends the flow until the flight has landed; the flow keeps the flight alive meanwhile.
    // (Trivially destructible: g++ 12 may destroy a temporary of a co_await expression twice.)
    class Landing {
    public:
        explicit Landing(Flight& flight)
            : flight_(&flight) {}
        bool await_ready() const noexcept { return flight_->landed; }
        void await_suspend(std::coroutine_handle<> flow) { flight_->waiting.push_back(flow); }
        void await_resume() const noexcept {}

    private:
        Flight* flight_;
    };

    QCoro::Task<TotalsReading> fly(Counters counters);
    void land(Flight& flight);

    Reader reader_;
    std::shared_ptr<Flight> current_;
};
