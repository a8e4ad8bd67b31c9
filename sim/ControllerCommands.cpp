/*
 * Carries out one command line for the simulated controller board. The first character picks the
 * command, and the rest is its payload. Reporting commands answer with text built from the cup
 * machine in fixed-width zero-padded fields. The stream letters go to startStream. Everything
 * else, including unknown letters and malformed payloads, gets the plain acknowledgement.
 */
#include "ControllerFields.h"
#include "ControllerImpl.h"
#include "ControllerInstallation.h"

#include <algorithm>

namespace sim {

namespace {

constexpr std::size_t kFactorDigits = 4;
constexpr int kCellDigits = 4;
constexpr int kEndStops = 5;

bool isTotalsPage(const std::string& payload) {
    // Accepts "2" followed by a digit below kLines ("20" to "23" when kLines is 4); the second
    // digit is the page index.
    return payload.size() == 2 && payload[0] == '2' && payload[1] >= '0' &&
           payload[1] < '0' + kLines;
}

// The four line factors of four digits each; nothing unless all of them are numbers above 0.
std::optional<std::array<int, kLines>> weightFactors(const std::string& payload) {
    // The payload is kLines × 4 digits: with four lines, "1000100010001000" gives four factors of
    // 1000.
    if (payload.size() != kLines * kFactorDigits) {
        return std::nullopt;
    }
    std::array<int, kLines> factors{};
    for (int line = 0; line < kLines; ++line) {
        const auto factor = digitsValue(payload.substr(line * kFactorDigits, kFactorDigits));
        if (!factor || *factor == 0) {
            return std::nullopt;
        }
        factors[line] = *factor;
    }
    return factors;
}

} // namespace

void Controller::Impl::execute(const std::string& command, Clock::time_point now) {
    // The command is never empty here, because take calls execute only for a non-empty line.
    const char letter = command[0];
    const std::string payload = command.substr(1);
    switch (letter) {
    case 'A':
        // A0 and A1 set the alarm output and answer with the status line, which already shows the
        // new alarm digit.
        if (payload == "0" || payload == "1") {
            alarm = payload == "1";
            answer(statusLine(), now);
            return;
        }
        break;
    case '>':
        if (payload == "0") {
            answer(options.version, now);
            return;
        }
        if (payload == "1") {
            answer(boardTypeText(), now);
            return;
        }
        break;
    case '-':
        // "-2" reads the direction without changing it, while "-0" and "-1" set it. Each answers
        // with the resulting direction.
        if (payload == "0" || payload == "1" || payload == "2") {
            if (payload != "2") {
                clockwise = payload == "1";
            }
            answer(clockwise ? "1" : "0", now);
            return;
        }
        // Tare delay ("3" and ten digits) and magnet type ("40", "41") only need acknowledging.
        break;
    case '(':
        // Invalid factors are ignored, but the line is still acknowledged.
        if (const auto factors = weightFactors(payload)) {
            machine->setWeightFactors(*factors);
        }
        break;
    case 'C':
        // The raw payload is kept even when parseInstallation rejects it, so configuration() shows
        // what was sent.
        configuration = payload;
        if (const auto installation = parseInstallation(payload)) {
            machine->configure(*installation, now);
        }
        break;
    case 'Z':
        machine->reset(now);
        break;
    case 'F':
        // A program is installed only for a line on which download.take yields one.
        if (const auto program = download.take(payload)) {
            machine->install(*program);
        }
        break;
    case 'V':
    case 'v': {
        const FruitTotals& totals = letter == 'V' ? machine->running() : machine->lot();
        // "V2n" or "v2n" answers page n; "V1" or "v1" zeroes that set and counts the zeroing. Any
        // other payload is only acknowledged.
        if (isTotalsPage(payload)) {
            answer(totals.page(payload[1] - '0'), now);
            return;
        }
        if (payload == "1") {
            if (letter == 'V') {
                machine->zeroRunning();
                ++runningZeroings;
            } else {
                machine->zeroLot();
                ++lotZeroings;
            }
        }
        break;
    }
    case 'Q':
        if (payload.empty()) {
            answer(cellReadings(), now);
            return;
        }
        break;
    case 'R':
        if (payload.empty()) {
            answer(storedTares(), now);
            return;
        }
        // Six digits give the first cup and a count, three digits each: "001004" lists cups 1 to
        // 4.
        if (payload.size() == 6 && digitsValue(payload)) {
            answer(tareTable(payload), now);
            return;
        }
        break;
    case 'P':
    case 'S':
    case 'T':
    case 'N':
    case 'O':
        // Streams answer inside startStream, so execute returns without acknowledging.
        startStream(letter, payload, now);
        return;
    default:
        break;
    }
    acknowledge(now);
}

void Controller::Impl::startStream(char letter, const std::string& payload, Clock::time_point now) {
    stream = ControllerStream::start(letter, payload, now, options.streamPeriod);
    // An unknown stream is only acknowledged, and StoredNet answers "OK". Encoder answers a CR
    // followed by its current reading without that reading's last character. Other kinds are
    // acknowledged and then stream.
    if (!stream) {
        acknowledge(now);
    } else if (stream->kind() == ControllerStream::Kind::StoredNet) {
        answer("OK", now);
    } else if (stream->kind() == ControllerStream::Kind::Encoder) {
        // The header is the encoder's present reading, sent behind the acknowledgement.
        std::string header = stream->step(*machine, source);
        header.pop_back();
        answer("\r" + header, now);
    } else {
        acknowledge(now);
    }
}

std::string Controller::Impl::statusLine() const {
    // The fields are state 1, program 2, cup rate 3, alarm 1, shaft cup 3 and bad cups 4, which
    // makes 14 characters. The end stops add five fields of 3 for 29 in total.
    std::string text = std::string(1, machine->state()) + zeroField(machine->programNumber(), 2) +
                       zeroField(machine->cupRate(), 3) + (alarm ? "1" : "0") +
                       zeroField(machine->shaftCup(), 3) + zeroField(machine->badCups(), 4);
    if (options.endStopFields) {
        // The first end stop counts the turns of the chain; the others are not wired.
        text += zeroField(machine->revolutions(), 3);
        for (int stop = 1; stop < kEndStops; ++stop) {
            text += "000";
        }
    }
    return text;
}

std::string Controller::Impl::boardTypeText() const {
    // Code 0 reads "00". Codes 1 to 9 read "1" followed by the code minus one, so 3 gives "12".
    // Values outside 0 to 9 are clamped first.
    const int code = std::clamp(options.boardCode, 0, 9);
    return code == 0 ? "00" : "1" + std::to_string(code - 1);
}

std::string Controller::Impl::cellReadings() const {
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        // Each installed line reads the tare of the cup at the shaft plus that line's last net
        // weight. Lines the installation does not have read 0.
        const int load = line < machine->lines()
                             ? machine->cupTare(line, machine->shaftCup()) + machine->lastNet(line)
                             : 0;
        text += zeroField(load, kCellDigits);
    }
    return text;
}

std::string Controller::Impl::storedTares() const {
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        long long sum = 0;
        for (int cup = 1; cup <= machine->cups(); ++cup) {
            sum += machine->cupTare(line, cup);
        }
        // Gives the average tare over all cups using integer division. Lines that are not
        // installed read 0.
        text += zeroField(line < machine->lines() ? sum / machine->cups() : 0, kCellDigits);
    }
    return text;
}

// Four readings per cup, line after line; cups the chain does not have read 0.
std::string Controller::Impl::tareTable(const std::string& range) const {
    // execute already checked the range as six digits, so both dereferences hold. Cups outside 1
    // to cups() and lines beyond lines() give zeros.
    const int first = *digitsValue(range.substr(0, 3));
    const int count = *digitsValue(range.substr(3, 3));
    std::string text;
    for (int cup = first; cup < first + count; ++cup) {
        for (int line = 0; line < kLines; ++line) {
            const bool present = cup >= 1 && cup <= machine->cups() && line < machine->lines();
            text += zeroField(present ? machine->cupTare(line, cup) : 0, kCellDigits);
        }
    }
    return text;
}

} // namespace sim
