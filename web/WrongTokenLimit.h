#pragma once

#include <QHash>
#include <QHostAddress>
#include <chrono>
#include <functional>
#include <vector>

// Wrong tokens counted by client address. Each costs a salted hash of a tenth of a second and
// more on the web thread, so a client guessing on would keep one of the PC's two cores busy and
// every office request waiting: after maxWrong within the window an address is refused, without
// hashing, until the first of them is the window old. At most maxAddresses are remembered, the
// one wrong longest ago forgotten first, so a client changing address costs memory no more.
class WrongTokenLimit {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr int kMaxWrong = 5;
    static constexpr std::chrono::seconds kWindow{60};
    static constexpr int kMaxAddresses = 256;

    explicit WrongTokenLimit(
        Clock clock = [] { return std::chrono::steady_clock::now(); }, int maxWrong = kMaxWrong,
        std::chrono::seconds window = kWindow, int maxAddresses = kMaxAddresses);

    bool refuses(const QHostAddress& client);
    void countWrong(const QHostAddress& client);

private:
    using Times = std::vector<std::chrono::steady_clock::time_point>;
    // The times of the address's wrong tokens within the window, the oldest first.
    Times& recent(const QHostAddress& client);

    Clock clock_;
    int maxWrong_;
    std::chrono::seconds window_;
    int maxAddresses_;
    QHash<QHostAddress, Times> wrongByClient_;
};
