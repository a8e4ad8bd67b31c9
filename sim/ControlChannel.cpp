/*
 * Parses and runs the simulator's typed control commands. parseControlCommand splits a line into
 * words and returns either a ControlCommand or a usage message. handle answers a blank line with
 * nothing, a parse error with its message, and quit with "bye" plus a stop flag; it passes every
 * other command to execute. execute sends plug and unplug through plugs_ without taking the
 * machine mutex and runs all other commands under machine_.mutex, returning "ok" or the help or
 * status text. followMachine, under the same mutex, keeps the reject station's weight growth in
 * step with the controller while automatic growth is chosen.
 */
#include "ControlChannel.h"

#include "WholeNumber.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace sim {

namespace {

using Action = ControlCommand::Action;

// Returned whole by help() and by the help command; the parsers' error messages repeat the same
// usage forms.
const char* const kHelp =
    "power on|off            switch the controller on or off\n"
    "endlot                  end the lot now\n"
    "scan CODE               the scanner reads CODE\n"
    "board 0-3 [VERSION]     controller generation and version text\n"
    "rate TENTHS             cups per second in tenths (123 = 12.3)\n"
    "fault noecho|lose|garbage|late|partial\n"
    "                        misbehave on the controller line\n"
    "fault clear             end the faults\n"
    "reject error CODE [always]\n"
    "                        the next (or every) reject-station answer is E + CODE\n"
    "reject error clear      the reject station answers normally again\n"
    "reject cycle on|off     switch the reject station's cycle\n"
    "reject decimals 0-3     weights in 1000, 100, 10 or 1 gram units\n"
    "reject growth on|off|auto\n"
    "                        rejected fruit arrives always, never, or while the machine works\n"
    "reject silent on|off    the reject station answers nothing\n"
    "unplug controller|scanner|reject\n"
    "                        close the device's line and remove its COM link\n"
    "plug controller|scanner|reject\n"
    "                        give the device a fresh line and link\n"
    "hold controller TEXT    hold the answer to the next controller command starting with\n"
    "                        TEXT, and everything after it\n"
    "hold reject LETTER      the same for the reject station's next LETTER command\n"
    "release controller|reject\n"
    "                        let the held answer and what followed it go\n"
    "status                  show the devices' state\n"
    "help                    this text\n"
    "quit                    stop the simulator\n";

// Maps each fault word to its ControllerFault; parseFault searches kFaults in order.
struct Fault {
    const char* name;
    ControllerFault fault;
};
const Fault kFaults[] = {
    {"noecho", ControllerFault::NoEcho},         {"lose", ControllerFault::LoseCharacter},
    {"garbage", ControllerFault::Garbage},       {"late", ControllerFault::LateAnswer},
    {"partial", ControllerFault::PartialAnswer},
};

// Default version text for each board code, indexed by a code that parseBoard has already checked
// to be 0 to 3.
const char* const kBoardVersions[] = {"KL2 SIM 1.00", "KL2mod SIM 1.00", "KL3 SIM 1.00",
                                      "KL3-1 SIM 1.00"};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Removes blanks from both ends; an all-blank text becomes empty.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits off the first word; rest keeps what follows, trimmed.
std::string_view firstWord(std::string_view text, std::string_view& rest) {
    // Trims first, so leading blanks never give an empty word; "  fault  lose " gives "fault" with
    // rest "lose".
    text = trimmed(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) {
        ++end;
    }
    rest = trimmed(text.substr(end));
    return text.substr(0, end);
}

// text is passed both as the input, by value, and as rest, so each step consumes the word it
// returns. The loop stops at the first empty word, which comes only when nothing but blanks
// remains.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    for (std::string_view word = firstWord(text, text); !word.empty();
         word = firstWord(text, text)) {
        result.push_back(word);
    }
    return result;
}

// Accepts only the exact lowercase words; anything else gives no value, which each caller answers
// with its usage message.
std::optional<bool> onOff(std::string_view text) {
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    return std::nullopt;
}

// A successful parse with an empty error; fields not given keep number 0, flag false and an empty
// text.
ParsedCommand command(Action action, int number = 0, bool flag = false, std::string text = {}) {
    ControlCommand c;
    c.action = action;
    c.number = number;
    c.flag = flag;
    c.text = std::move(text);
    return {c, {}};
}

ParsedCommand problem(std::string message) {
    return {std::nullopt, std::move(message)};
}

// w[0] is the verb; both forms need exactly one more word.
ParsedCommand parseFault(const std::vector<std::string_view>& w) {
    if (w.size() == 2 && w[1] == "clear") {
        return command(Action::ClearFaults);
    }
    for (const Fault& f : kFaults) {
        if (w.size() == 2 && w[1] == f.name) {
            ParsedCommand parsed = command(Action::Fault);
            parsed.command->fault = f.fault;
            return parsed;
        }
    }
    return problem("usage: fault noecho|lose|garbage|late|partial|clear");
}

ParsedCommand parseReject(const std::vector<std::string_view>& w) {
    // what is empty when only the verb was typed, so no branch matches and the usage text is
    // returned.
    const std::string_view what = w.size() > 1 ? w[1] : std::string_view();
    if (what == "error" && w.size() == 3 && w[2] == "clear") {
        return command(Action::RejectNoError);
    }
    // Three words give a single error and four with "always" give a standing one; the flag records
    // whether the fourth word is present. "reject error 7 always" gives RejectError, number 7,
    // flag true.
    if (what == "error" && (w.size() == 3 || (w.size() == 4 && w[3] == "always"))) {
        if (const auto code = wholeNumberIn(w[2], 0, 99)) {
            return command(Action::RejectError, *code, w.size() == 4);
        }
        return problem("the reject station's error codes go from 0 to 99");
    }
    if (what == "cycle" && w.size() == 3 && onOff(w[2])) {
        return command(Action::RejectCycle, 0, *onOff(w[2]));
    }
    if (what == "decimals" && w.size() == 3) {
        if (const auto code = wholeNumberIn(w[2], 0, 3)) {
            return command(Action::RejectDecimals, *code);
        }
        return problem("the decimals code goes from 0 to 3");
    }
    // auto hands growth to followMachine instead of fixing it on or off.
    if (what == "growth" && w.size() == 3 && w[2] == "auto") {
        return command(Action::RejectFollow);
    }
    if (what == "growth" && w.size() == 3 && onOff(w[2])) {
        return command(Action::RejectGrowth, 0, *onOff(w[2]));
    }
    if (what == "silent" && w.size() == 3 && onOff(w[2])) {
        return command(Action::RejectSilent, 0, *onOff(w[2]));
    }
    return problem("usage: reject error CODE [always] | reject error clear | reject cycle on|off"
                   " | reject decimals 0-3 | reject growth on|off|auto | reject silent on|off");
}

// The chosen DeviceLine travels in number as an int, and replug casts it back. The usage message
// repeats the verb as typed, plug or unplug.
ParsedCommand parsePlug(const std::vector<std::string_view>& w, Action action) {
    const struct {
        const char* name;
        DeviceLine line;
    } lines[] = {{"controller", DeviceLine::Controller},
                 {"scanner", DeviceLine::Scanner},
                 {"reject", DeviceLine::Reject}};
    for (const auto& l : lines) {
        if (w.size() == 2 && w[1] == l.name) {
            return command(action, static_cast<int>(l.line));
        }
    }
    return problem("usage: " + std::string(w[0]) + " controller|scanner|reject");
}

// Without blanks, so that a command held on the controller line can be typed as one word.
bool isPrintableWord(std::string_view text) {
    // Accepts only characters from '!' to '~'; an empty text would pass, but words never yields an
    // empty word.
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < '\x7f'; });
}

// The same limit of 16 appears in parseHold's message.
constexpr std::size_t kLongestHeldStart = 16;

ParsedCommand parseHold(const std::vector<std::string_view>& w) {
    // device is empty unless there are exactly three words, so w[2] exists whenever one of the
    // branches below is taken.
    const std::string_view device = w.size() == 3 ? w[1] : std::string_view();
    if (device == "controller") {
        if (w[2].size() > kLongestHeldStart || !isPrintableWord(w[2])) {
            return problem("TEXT is 1 to 16 printable characters, without blanks");
        }
        return command(Action::HoldAnswer, static_cast<int>(DeviceLine::Controller), false,
                       std::string(w[2]));
    }
    if (device == "reject") {
        // Exactly one character, passed on as a one-letter text that execute reads as c.text[0].
        if (w[2].size() != 1 || !isPrintableWord(w[2])) {
            return problem("LETTER is one printable character");
        }
        return command(Action::HoldAnswer, static_cast<int>(DeviceLine::Reject), false,
                       std::string(w[2]));
    }
    return problem("usage: hold controller TEXT | hold reject LETTER");
}

ParsedCommand parseRelease(const std::vector<std::string_view>& w) {
    if (w.size() == 2 && w[1] == "controller") {
        return command(Action::ReleaseAnswer, static_cast<int>(DeviceLine::Controller));
    }
    if (w.size() == 2 && w[1] == "reject") {
        return command(Action::ReleaseAnswer, static_cast<int>(DeviceLine::Reject));
    }
    return problem("usage: release controller|reject");
}

// Uses the raw rest instead of the word list, so the version keeps its inner blanks: "board 2"
// gives code 2 with kBoardVersions[2], and "board 1 my text" gives the version "my text".
ParsedCommand parseBoard(std::string_view rest) {
    std::string_view version;
    const std::string_view codeText = firstWord(rest, version);
    const auto code = wholeNumberIn(codeText, 0, 3);
    if (!code) {
        return problem("usage: board 0-3 [VERSION]");
    }
    return command(Action::Board, *code, false,
                   std::string(version.empty() ? kBoardVersions[*code] : version));
}

} // namespace

// The verb and rest come from firstWord, and the word count from words; verbs are matched exactly,
// with case.
ParsedCommand parseControlCommand(std::string_view line) {
    std::string_view rest;
    const std::string_view verb = firstWord(line, rest);
    const std::vector<std::string_view> w = words(line);
    const struct {
        const char* verb;
        Action action;
    } plain[] = {{"help", Action::Help},
                 {"status", Action::Status},
                 {"endlot", Action::EndLot},
                 {"quit", Action::Quit}};
    // The four plain verbs accept no further words.
    for (const auto& p : plain) {
        if (verb == p.verb) {
            return w.size() == 1 ? command(p.action)
                                 : problem(std::string(verb) + " takes nothing");
        }
    }
    if (verb == "power") {
        if (w.size() == 2 && onOff(w[1])) {
            return command(Action::Power, 0, *onOff(w[1]));
        }
        return problem("usage: power on|off");
    }
    // scan keeps everything after the verb, inner blanks included, as the code.
    if (verb == "scan") {
        return rest.empty() ? problem("usage: scan CODE")
                            : command(Action::Scan, 0, false, std::string(rest));
    }
    if (verb == "board") {
        return parseBoard(rest);
    }
    if (verb == "rate") {
        // "rate 123" gives CupRate with number 123, which the help text reads as 12.3 cups per
        // second.
        const auto rate = w.size() == 2 ? wholeNumberIn(w[1], 0, 999) : std::nullopt;
        return rate ? command(Action::CupRate, *rate)
                    : problem("usage: rate TENTHS (0-999 tenths of a cup per second)");
    }
    if (verb == "fault") {
        return parseFault(w);
    }
    if (verb == "reject") {
        return parseReject(w);
    }
    if (verb == "unplug" || verb == "plug") {
        return parsePlug(w, verb == "plug" ? Action::Plug : Action::Unplug);
    }
    if (verb == "hold") {
        return parseHold(w);
    }
    if (verb == "release") {
        return parseRelease(w);
    }
    return problem("unknown command \"" + std::string(verb) + "\"; help lists the commands");
}

ControlChannel::ControlChannel(Machine& machine)
    : machine_(machine) {}

const char* ControlChannel::help() {
    return kHelp;
}

// The bool in Reply is true only for quit, which handle answers itself, so it never reaches
// execute.
ControlChannel::Reply ControlChannel::handle(std::string_view line) {
    if (trimmed(line).empty()) {
        return {};
    }
    const ParsedCommand parsed = parseControlCommand(line);
    if (!parsed.command) {
        return {parsed.error + "\n", false};
    }
    if (parsed.command->action == Action::Quit) {
        return {"bye\n", true};
    }
    return {execute(*parsed.command), false};
}

// While automatic growth is chosen, growth is on exactly when the controller is powered and in
// state '4'. A fixed "reject growth on|off" stops this until "reject growth auto" is typed.
void ControlChannel::followMachine() {
    std::lock_guard lock(machine_.mutex);
    if (rejectFollowsMachine_) {
        machine_.reject.setWeightGrowth(machine_.controller.powered() &&
                                        machine_.controller.state() == '4');
    }
}

std::string ControlChannel::execute(const ControlCommand& c) {
    if (c.action == Action::Help) {
        return kHelp;
    }
    if (c.action == Action::Unplug || c.action == Action::Plug) {
        return replug(c); // the line runners take the device lock themselves
    }
    // From here on, every command runs with the machine mutex held, the status text included.
    std::lock_guard lock(machine_.mutex);
    switch (c.action) {
    case Action::Status:
        return status();
    case Action::Power:
        machine_.controller.setPowered(c.flag);
        break;
    case Action::EndLot:
        machine_.controller.endLot();
        break;
    case Action::Scan:
        machine_.scanner.scan(c.text);
        break;
    case Action::Board:
        machine_.controller.setBoard(c.number, c.text);
        break;
    case Action::CupRate:
        machine_.controller.setCupRate(c.number);
        break;
    case Action::Fault:
        machine_.controller.injectFault(c.fault);
        break;
    case Action::ClearFaults:
        machine_.controller.clearFaults();
        break;
    case Action::RejectError:
        // With "always", the error answers every request; without it, only the next one, as the
        // help text describes.
        if (c.flag) {
            machine_.reject.setError(c.number);
        } else {
            machine_.reject.injectError(c.number);
        }
        break;
    case Action::RejectNoError:
        machine_.reject.setError(std::nullopt);
        break;
    case Action::RejectCycle:
        machine_.reject.setCycleOn(c.flag);
        break;
    case Action::RejectDecimals:
        machine_.reject.setDecimalsCode(c.number);
        break;
    case Action::RejectGrowth:
        // A fixed choice stops followMachine from overriding it.
        rejectFollowsMachine_ = false;
        machine_.reject.setWeightGrowth(c.flag);
        break;
    case Action::RejectFollow:
        rejectFollowsMachine_ = true;
        break;
    case Action::RejectSilent:
        machine_.reject.setSilent(c.flag);
        break;
    case Action::HoldAnswer:
        // number carries the DeviceLine chosen by parseHold; any line other than Controller is the
        // reject station, whose held command is a single letter.
        if (static_cast<DeviceLine>(c.number) == DeviceLine::Controller) {
            machine_.controller.holdAnswer(c.text);
        } else {
            machine_.reject.holdAnswer(c.text[0]);
        }
        break;
    case Action::ReleaseAnswer:
        if (static_cast<DeviceLine>(c.number) == DeviceLine::Controller) {
            machine_.controller.releaseAnswer();
        } else {
            machine_.reject.releaseAnswer();
        }
        break;
    // Help, plug and unplug have already returned above, and handle answers Quit itself; they are
    // listed so the switch names every action.
    case Action::Help:
    case Action::Quit:
    case Action::Unplug:
    case Action::Plug:
        break;
    }
    return "ok\n";
}

// Without plugs_ the lines are fixed. Otherwise a false result from plug or unplug is answered
// with the matching message, and success with "ok".
std::string ControlChannel::replug(const ControlCommand& c) {
    if (plugs_ == nullptr) {
        return "this simulator's lines cannot be unplugged\n";
    }
    const auto line = static_cast<DeviceLine>(c.number);
    const bool done = c.action == Action::Plug ? plugs_->plug(line) : plugs_->unplug(line);
    if (!done) {
        return c.action == Action::Plug ? "that device has no line or is plugged in already\n"
                                        : "that device has no line or is unplugged already\n";
    }
    return "ok\n";
}

// Formats into a 256-byte buffer, which snprintf cuts short if the text is longer; the grams are
// printed with no decimals.
std::string ControlChannel::status() const {
    const Controller& controller = machine_.controller;
    const RejectStation& reject = machine_.reject;
    char text[256];
    std::snprintf(
        text, sizeof text,
        "controller: %s, state %c, program %02d, %lld g graded, alarm %s%s\n"
        "reject station: cycle %s, state %d, %.0f g, decimals code %d%s%s\n",
        controller.powered() ? "on" : "off", controller.state(), controller.programNumber(),
        controller.gramsGraded(), controller.alarmOutput() ? "on" : "off",
        controller.holdingAnswer() ? ", answer held" : "", reject.cycleOn() ? "on" : "off",
        reject.state(), reject.rejectGrams(), reject.decimalsCode(),
        reject.silent() ? ", silent" : "", reject.holdingAnswer() ? ", answer held" : "");
    return text;
}

} // namespace sim
