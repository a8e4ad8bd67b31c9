/*
 * Keeps the times of each address's recent wrong tokens: countWrong() records one, refuses() says
 * whether the address has reached maxWrong inside the window, and both prune old times through
 * recent().
 */
#include "WrongTokenLimit.h"

#include <algorithm>

WrongTokenLimit::WrongTokenLimit(Clock clock, int maxWrong, std::chrono::seconds window,
                                 int maxAddresses)
    : clock_(std::move(clock))
    , maxWrong_(maxWrong)
    , window_(window)
    , maxAddresses_(maxAddresses) {}

bool WrongTokenLimit::refuses(const QHostAddress& client) {
    if (!wrongByClient_.contains(client))
        return false;
    // With maxWrong 5 and a 60 s window, wrong tokens at 0–4 s refuse the address until 60 s, when
    // the one at 0 falls out and four remain.
    return int(recent(client).size()) >= maxWrong_;
}

void WrongTokenLimit::countWrong(const QHostAddress& client) {
    // When a new address arrives at the cap, the address whose latest wrong token is oldest goes
    // first; an emptied list counts as the oldest of all.
    if (!wrongByClient_.contains(client) && wrongByClient_.size() >= maxAddresses_) {
        const auto last = [](const Times& times) {
            return times.empty() ? std::chrono::steady_clock::time_point::min() : times.back();
        };
        wrongByClient_.erase(std::min_element(
            wrongByClient_.begin(), wrongByClient_.end(),
            [&last](const Times& a, const Times& b) { return last(a) < last(b); }));
    }
    Times& times = recent(client);
    times.push_back(clock_());
    // Only the last maxWrong tell whether the address is refused.
    if (int(times.size()) > maxWrong_)
        times.erase(times.begin());
}

WrongTokenLimit::Times& WrongTokenLimit::recent(const QHostAddress& client) {
    // operator[] adds an empty entry for an unknown address, which is why refuses() checks
    // contains() first.
    Times& times = wrongByClient_[client];
    const auto since = clock_() - window_;
    std::erase_if(times, [since](auto time) { return time <= since; });
    return times;
}
