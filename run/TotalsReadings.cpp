#include "TotalsReadings.h"

QCoro::Task<TotalsReading> TotalsReadings::joined(Counters counters) {
    while (current_) {
        const std::shared_ptr<Flight> flight = current_;
        co_await Landing(*flight);
        if (flight->counters == counters)
            co_return flight->result;
    }
    co_return co_await fly(counters);
}

QCoro::Task<TotalsReading> TotalsReadings::afresh(Counters counters) {
    while (current_) {
        const std::shared_ptr<Flight> flight = current_;
        co_await Landing(*flight);
    }
    co_return co_await fly(counters);
}

QCoro::Task<TotalsReading> TotalsReadings::fly(Counters counters) {
    const auto flight = std::make_shared<Flight>();
    flight->counters = counters;
    current_ = flight;
    try {
        flight->result = co_await reader_(counters);
    } catch (...) {
        land(*flight); // nobody may be left waiting on a reading that will never end
        throw;
    }
    land(*flight);
    co_return flight->result;
}

void TotalsReadings::land(Flight& flight) {
    flight.landed = true;
    current_.reset();
    // Those who waited go on in the order they came; one of them may start the next flight, and
    // those still to resume then wait for that one in their turn.
    const std::vector<std::coroutine_handle<>> waiting = std::move(flight.waiting);
    for (const std::coroutine_handle<> flow : waiting)
        flow.resume();
}
