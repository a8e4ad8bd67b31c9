#include "clPellix.h"

#include "Exchange.h"
#include "FixedFields.h"
#include "LinkTime.h"
#include "NumberText.h"
#include "clPort.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <string_view>
#include <thread>

namespace {

const std::string kSuccess = "---";
const std::string kEsc = "\x1b";
constexpr char kError = 'E';
constexpr std::size_t kErrorCodeWidth = 2;

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

bool isErrorAnswer(const std::string& line) {
    return line.size() == 1 + kErrorCodeWidth && line[0] == kError &&
           allDigits(std::string_view(line).substr(1));
}

// Control characters and bytes beyond ASCII by name or in hex, so that what the station sent
// fits on one line of a box or of the event log.
std::string visible(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            shown += "<CR>";
        } else if (c == '\n') {
            shown += "<LF>";
        } else if (byte < 0x20 || byte >= 0x7f) {
            shown += std::string("<") + kHex[byte >> 4] + kHex[byte & 0xf] + ">";
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace

cPellix::cPellix(int portNumber, int baud, Messenger& messenger)
    : cPellix(std::make_unique<cPort>(portNumber, baud), messenger, baud) {}

cPellix::cPellix(std::unique_ptr<IPort> port, Messenger& messenger, int baud,
                 std::chrono::milliseconds answerMargin)
    : port_(std::move(port))
    , messenger_(messenger)
    , baud_(baud)
    , answerMargin_(answerMargin) {}

bool cPellix::Open() {
    return port_->Open();
}

void cPellix::Close() {
    port_->Close();
}

int cPellix::StationDecimals() {
    // Only a D answer has one character after the dashes, so a wrong one there is the station's
    // own and worth a box rather than a line to drop.
    const auto values = readFields('D', {1}, false);
    if (!values) {
        return -1;
    }
    decimals_ = (*values)[0];
    return decimals_;
}

int cPellix::StationEndOfLot() {
    return exchange('V') ? 1 : -1;
}

int cPellix::StationZero() {
    return exchange('Z') ? 1 : -1;
}

int cPellix::StationCycleOn() {
    return exchange('M') ? 1 : -1;
}

int cPellix::StationWeights(double& first, double& second) {
    const auto values = readFields('T', {8, 8}, true);
    if (!values) {
        return -1;
    }
    first = (*values)[0];
    second = (*values)[1];
    return 1;
}

int cPellix::StationParameters(double& firstTime, double& secondTime, int& cycleOn, int& state) {
    const auto values = readFields('P', {3, 3, 1, 1}, true);
    if (!values) {
        return -1;
    }
    firstTime = (*values)[0];
    secondTime = (*values)[1];
    cycleOn = (*values)[2];
    state = (*values)[3];
    return 1;
}

void cPellix::dropLateInput() {
    // After an answer that did not come in time it may still be on its way, and would be read as
    // the next command's: the line must then stay quiet for a margin first. Otherwise only what
    // is already there goes. Bounded, so that a station that never stops talking cannot hold the
    // caller.
    const auto quietFor = silent_ ? answerMargin_ : std::chrono::milliseconds(0);
    const auto limit = LinkClock::now() + 3 * answerMargin_;
    auto quietSince = LinkClock::now();
    std::string late;
    while (LinkClock::now() < limit && !port_->LineLost()) {
        if (port_->ReadPending(late)) {
            quietSince = LinkClock::now();
        } else if (LinkClock::now() - quietSince >= quietFor) {
            return;
        } else {
            port_->AwaitInput(std::chrono::ceil<std::chrono::milliseconds>(
                quietFor - (LinkClock::now() - quietSince)));
        }
    }
}

std::optional<std::string> cPellix::exchange(char letter, Fields fields) {
    dropLateInput();
    if (!SendCommand(*port_, std::string(1, letter) + '\r', EchoMode::NoEcho)) {
        SendCommand(*port_, kEsc, EchoMode::NoEcho);
        return std::nullopt;
    }
    const auto answer = readAnswer(letter, fields);
    silent_ = !answer;
    if (silent_) {
        return std::nullopt;
    }
    if (isErrorAnswer(*answer)) {
        errorFlags_[static_cast<std::size_t>(std::stoi(answer->substr(1)))] = true;
        return std::nullopt;
    }
    return answer->substr(kSuccess.size());
}

std::optional<std::string> cPellix::readAnswer(char letter, Fields fields) {
    const auto fits = [&](const std::string& line) {
        return isErrorAnswer(line) ||
               (line.size() == kSuccess.size() + fields.width &&
                line.compare(0, kSuccess.size(), kSuccess) == 0 &&
                (!fields.digitsOnly || allDigits(std::string_view(line).substr(kSuccess.size()))));
    };
    const std::size_t answerLength = kSuccess.size() + fields.width + 1;
    const auto sentAt = LinkClock::now();
    const auto start = sentAt + linkUnits(kReplyPauseUnits);
    const auto answerTime = linkUnits(lineTimeUnits(answerLength, baud_, answerMargin_));
    // A dropped line took its own time on the line, which the true answer must not lose; but a
    // station that never stops talking must not hold the caller either.
    auto deadline = start + answerTime;
    const auto latest = start + 2 * answerTime;
    // The reply pause and the whole answer's time on the line in one sleep: no answer can be
    // complete before then, and each wake-up in between would only find part of it.
    std::this_thread::sleep_until(
        std::max(start, sentAt + linkUnits(lineTimeUnits(answerLength, baud_, {}))));
    std::string pending;
    std::string piece;
    for (;;) {
        // Part of an answer is in: the rest needs its own time on the line, so the wait sleeps
        // that long instead of waking for each character as it arrives.
        if (!pending.empty() && pending.size() < answerLength) {
            awaitRestOfAnswer(linkUnits(lineTimeUnits(answerLength - pending.size(), baud_, {})),
                              deadline);
        }
        if (port_->ReadPending(piece)) {
            pending += piece;
            for (auto end = pending.find('\r'); end != std::string::npos;
                 end = pending.find('\r')) {
                std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (fits(line)) {
                    return line;
                }
                messenger_.log(std::string("centralina scarti: risposta scartata al comando ") +
                               letter + ": \"" + visible(line) + '"');
                const auto droppedTime =
                    linkUnits(lineTimeUnits(line.size() + 1, baud_, std::chrono::milliseconds(0)));
                deadline = std::min(latest, deadline + droppedTime);
            }
        }
        const auto left = deadline - LinkClock::now();
        if (left <= LinkClock::duration::zero() || port_->LineLost()) {
            return std::nullopt;
        }
        port_->AwaitInput(std::min(kWaitSlice, std::chrono::ceil<std::chrono::milliseconds>(left)));
    }
}

std::optional<std::vector<int>>
cPellix::readFields(char letter, std::initializer_list<std::size_t> widths, bool digitsOnly) {
    const auto fields = exchange(
        letter, {std::accumulate(widths.begin(), widths.end(), std::size_t{0}), digitsOnly});
    if (!fields) {
        return std::nullopt;
    }
    FixedFields cutter(*fields);
    std::vector<int> values;
    for (const std::size_t width : widths) {
        const std::string field = cutter.Take(width);
        const auto value = strictInt(field);
        if (!value) {
            reportConversionError(letter, field);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

void cPellix::reportConversionError(char letter, const std::string& text) {
    messenger_.showError(std::string("Risposta della centralina scarti al comando ") + letter +
                         ": \"" + visible(text) + "\" non è un numero intero valido");
}
