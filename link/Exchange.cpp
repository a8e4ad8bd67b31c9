#include "Exchange.h"

#include "LinkTime.h"

#include <algorithm>

namespace {

constexpr int kMaxAttempts = 5;
const std::string kLoneCr = "\r";

// True while a wait that ends at the deadline may still see something arrive; it then sleeps
// until bytes come, or for a slice of the time left.
bool stillWaiting(IPort& port, LinkClock::time_point deadline) {
    const auto left = deadline - LinkClock::now();
    if (left <= LinkClock::duration::zero() || port.LineLost()) {
        return false;
    }
    port.AwaitInput(std::min(kWaitSlice, std::chrono::ceil<std::chrono::milliseconds>(left)));
    return true;
}

// Waits for the echo of one character; other bytes that arrive meanwhile (late answers of an
// earlier exchange, line noise) are dropped.
bool awaitCharEcho(IPort& port, char expected) {
    const auto deadline = LinkClock::now() + kEchoWait;
    std::string got;
    do {
        if (port.Read(got, 1) && got[0] == expected) {
            return true;
        }
    } while (stillWaiting(port, deadline));
    return false;
}

// Collects the echo of a whole line; good when echo plus acknowledgement equal the command.
bool awaitLineEcho(IPort& port, const std::string& text) {
    const auto deadline = LinkClock::now() + kEchoWait;
    const int chunk = static_cast<int>(text.size()) + 5;
    std::string collected;
    std::string piece;
    do {
        if (port.Read(piece, chunk)) {
            collected += piece;
            if (collected == text) {
                return true;
            }
        }
    } while (stillWaiting(port, deadline));
    return false;
}

} // namespace

bool SendCommand(IPort& port, const std::string& text, EchoMode mode) {
    const auto length = static_cast<long>(text.size());
    for (int attempt = 1; attempt <= kMaxAttempts;) {
        long stoppedAt = -1;
        for (long i = 0; i < length; ++i) {
            const char c = text[static_cast<std::size_t>(i)];
            // A character that did not leave the PC ends the command: nothing after it could
            // reach the device either, and waiting for its echo would only hold the caller.
            if (!port.Write(std::string(1, c))) {
                return false;
            }
            if (c == '\r') {
                // A whole-line echo that does not come is answered with a lone CR, but the pass
                // reached the CR and so the command counts as sent.
                if (mode == EchoMode::WholeLine && !awaitLineEcho(port, text)) {
                    port.Write(kLoneCr);
                }
                return true;
            }
            if (mode == EchoMode::PerCharacter && !awaitCharEcho(port, c)) {
                if (!port.Write(kLoneCr)) {
                    return false;
                }
                ++attempt;
                stoppedAt = i;
                break;
            }
        }
        if (stoppedAt < 0) {
            return true; // no CR in the text and every echo came (or none was awaited)
        }
        // A pass that got as far as the next-to-last character counts as sent: a missing echo of
        // the last character before the CR, or of a lone ESC, does not fail the command. The
        // machines in the field have always been driven this way, so the traffic stays as is.
        if (stoppedAt + 2 >= length) {
            return true;
        }
    }
    return false;
}

bool ReadReply(IPort& port, long timeoutUnits, const std::string& marker, std::string& collected,
               const ReplyWatch& watch) {
    pauseUnits(kReplyPauseUnits);
    collected.clear();
    const auto deadline = LinkClock::now() + linkUnits(timeoutUnits);
    auto heardAt = LinkClock::now();
    const auto until = [&] {
        return watch.silenceLimit > std::chrono::milliseconds::zero()
                   ? std::min(deadline, heardAt + watch.silenceLimit)
                   : deadline;
    };
    std::string piece;
    do {
        // With nothing there stillWaiting sleeps until bytes come.
        const bool heard = port.ReadPending(piece);
        if (heard) {
            heardAt = LinkClock::now();
            collected += piece;
            if (watch.onPiece) {
                watch.onPiece(collected);
            }
        }
        if (!collected.empty() && collected.back() == '\r' &&
            (marker.empty() || collected.find(marker) != std::string::npos)) {
            return true;
        }
        if (watch.stopped && watch.stopped()) {
            return false;
        }
        if (heard) {
            awaitRestOfAnswer(kGatherTime, until());
        }
    } while (stillWaiting(port, until()));
    return false;
}

void DiscardUntilQuiet(IPort& port, long timeoutUnits, std::chrono::milliseconds quiet) {
    const auto deadline = LinkClock::now() + linkUnits(timeoutUnits);
    auto heardAt = LinkClock::now();
    std::string piece;
    do {
        if (port.Read(piece, static_cast<int>(IPort::kBufferSize))) {
            heardAt = LinkClock::now();
        }
    } while (stillWaiting(port, std::min(deadline, heardAt + quiet)));
}
