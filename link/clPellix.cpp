#include "clPellix.h"

#include "Exchange.h"
#include "FixedFields.h"
#include "LinkTime.h"
#include "NumberText.h"
#include "clPort.h"

#include <cctype>
#include <numeric>

namespace {

const std::string kSuccess = "---";
const std::string kEsc = "\x1b";
constexpr char kError = 'E';
constexpr std::size_t kErrorCodeWidth = 2;

bool isTwoDigits(const std::string& text) {
    return text.size() == kErrorCodeWidth && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[1]));
}

} // namespace

cPellix::cPellix(int portNumber, int baud, Messenger& messenger)
    : cPellix(std::make_unique<cPort>(portNumber, baud), messenger, baud) {}

cPellix::cPellix(std::unique_ptr<IPort> port, Messenger& messenger, int baud)
    : port_(std::move(port))
    , messenger_(messenger)
    , baud_(baud) {}

bool cPellix::Open() {
    return port_->Open();
}

void cPellix::Close() {
    port_->Close();
}

int cPellix::StationDecimals() {
    const auto values = readFields('D', {1});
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
    const auto values = readFields('T', {8, 8});
    if (!values) {
        return -1;
    }
    first = (*values)[0];
    second = (*values)[1];
    return 1;
}

int cPellix::StationParameters(double& firstTime, double& secondTime, int& cycleOn, int& state) {
    const auto values = readFields('P', {3, 3, 1, 1});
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
    const auto quietFor = silent_ ? kAnswerMargin : std::chrono::milliseconds(0);
    const auto limit = LinkClock::now() + 3 * kAnswerMargin;
    auto quietSince = LinkClock::now();
    std::string late;
    while (LinkClock::now() < limit && !port_->LineLost()) {
        if (port_->Read(late, static_cast<int>(IPort::kBufferSize))) {
            quietSince = LinkClock::now();
        } else if (LinkClock::now() - quietSince >= quietFor) {
            return;
        } else {
            port_->AwaitInput(std::chrono::ceil<std::chrono::milliseconds>(
                quietFor - (LinkClock::now() - quietSince)));
        }
    }
}

std::optional<std::string> cPellix::exchange(char letter, std::size_t fieldWidth) {
    dropLateInput();
    if (!SendCommand(*port_, std::string(1, letter) + '\r', EchoMode::NoEcho)) {
        SendCommand(*port_, kEsc, EchoMode::NoEcho);
        return std::nullopt;
    }
    const std::size_t answerLength = kSuccess.size() + fieldWidth + 1;
    std::string answer;
    silent_ = !ReadReply(*port_, lineTimeUnits(answerLength, baud_, kAnswerMargin), "", answer);
    if (silent_) {
        return std::nullopt;
    }
    if (answer.compare(0, kSuccess.size(), kSuccess) == 0) {
        return answer.substr(kSuccess.size());
    }
    if (answer[0] == kError) {
        const std::string code = answer.substr(1, kErrorCodeWidth);
        if (isTwoDigits(code)) {
            errorFlags_[static_cast<std::size_t>(std::stoi(code))] = true;
        } else {
            reportConversionError(letter, code);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> cPellix::readFields(char letter,
                                                    std::initializer_list<std::size_t> widths) {
    const auto fields =
        exchange(letter, std::accumulate(widths.begin(), widths.end(), std::size_t{0}));
    if (!fields) {
        return std::nullopt;
    }
    FixedFields cutter(*fields);
    std::vector<int> values;
    for (const std::size_t width : widths) {
        const std::string field = cutter.Take(width);
        const auto value = field.size() == width ? strictInt(field) : std::nullopt;
        if (!value) {
            reportConversionError(letter, field);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

void cPellix::reportConversionError(char letter, const std::string& text) {
    std::string shown;
    for (const char c : text) {
        shown += c == '\r' ? std::string("<CR>") : std::string(1, c);
    }
    messenger_.showError(std::string("Risposta della centralina scarti al comando ") + letter +
                         ": \"" + shown + "\" non è un numero intero valido");
}
