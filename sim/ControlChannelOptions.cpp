/*
 * Turns the simulator's command line into SimulatorOptions, into an error text, or into a request
 * for help. The flags --help, --no-pacing and --demo are checked first. Every other argument is
 * matched against two tables: number options carry an allowed range and a setter, and text options
 * carry a setter. A value either follows the name after '=' or is the next argument. Once all
 * arguments are read, the three COM numbers are checked against each other, with zero meaning the
 * device is absent.
 */
#include "ControlChannelOptions.h"

#include "WholeNumber.h"

#include <functional>
#include <string_view>

namespace sim {

namespace {

// Returned unchanged by commandLineHelp. The defaults it states are plain text, not read from the
// option structs, so they stay right only while those defaults are kept the same.
const char* const kUsage =
    "usage: orvsim [options]\n"
    "  --controller-port N   COM number of the controller (default 1; 0: none)\n"
    "  --scanner-port N      COM number of the barcode scanner (default 2; 0: none)\n"
    "  --reject-port N       COM number of the reject station (default 3; 0: none)\n"
    "  --controller-baud N   controller line speed (default 19200; 9600 for old boards)\n"
    "  --no-pacing           bytes leave at once instead of at the line speed\n"
    "  --seed N              seed of the fruit weights (default 1)\n"
    "  --cup-rate TENTHS     cups per second in tenths (default 123)\n"
    "  --board CODE          controller generation 0-3 (default 3)\n"
    "  --board-version TEXT  controller version text\n"
    "  --lot-weight GRAMS    the lot ends after this many grams (default 0: never by itself)\n"
    "  --lot-fruit COUNT     the lot ends after this many fruit (default 0: never by itself)\n"
    "  --state-time MS       stand-by, encoder wait and initial tare last this long each\n"
    "  --stream-period MS    a service test streams one line (or step) this often (default 250)\n"
    "  --socket PATH         also take control commands on this local socket\n"
    "  --demo                the scanner reads one sample code a few seconds after the\n"
    "                        machine begins to work\n"
    "  --help                this text\n"
    "Control commands are read from standard input; type help for the list.\n";

// Values outside lowest to highest, both ends included, are refused before apply runs, so apply
// can narrow v to int or unsigned without checking it.
struct NumberOption {
    const char* name;
    long long lowest;
    long long highest;
    std::function<void(SimulatorOptions&, long long)> apply;
};

// Ports run from 0 to 99, where 0 means no device. The seed covers the full 32-bit unsigned range.
// A lot limit may be as large as 10^12, and 0 switches that criterion off.
const NumberOption kNumberOptions[] = {
    {"--controller-port", 0, 99,
     [](SimulatorOptions& o, long long v) { o.ports.controller = static_cast<int>(v); }},
    {"--scanner-port", 0, 99,
     [](SimulatorOptions& o, long long v) { o.ports.scanner = static_cast<int>(v); }},
    {"--reject-port", 0, 99,
     [](SimulatorOptions& o, long long v) { o.ports.reject = static_cast<int>(v); }},
    {"--controller-baud", 300, 115200,
     [](SimulatorOptions& o, long long v) { o.speeds.controller = static_cast<int>(v); }},
    {"--seed", 0, 4294967295LL,
     [](SimulatorOptions& o, long long v) { o.controller.seed = static_cast<unsigned>(v); }},
    {"--cup-rate", 0, 999,
     [](SimulatorOptions& o, long long v) { o.controller.cupRate = static_cast<int>(v); }},
    {"--board", 0, 3,
     [](SimulatorOptions& o, long long v) { o.controller.boardCode = static_cast<int>(v); }},
    {"--lot-weight", 0, 1'000'000'000'000LL,
     [](SimulatorOptions& o, long long v) { o.controller.lotEndGrams = v; }},
    {"--lot-fruit", 0, 1'000'000'000'000LL,
     [](SimulatorOptions& o, long long v) { o.controller.lotEndFruit = v; }},
    {"--state-time", 0, 3'600'000,
     [](SimulatorOptions& o, long long v) {
         // One value sets all three state durations at once, in milliseconds: --state-time 500
         // makes stand-by, encoder wait and initial tare each last 500 ms.
         o.controller.standbyTime = o.controller.encoderWaitTime = o.controller.tareTime =
             Controller::Duration(v);
     }},
    {"--stream-period", 1, 60'000,
     [](SimulatorOptions& o, long long v) { o.controller.streamPeriod = Controller::Duration(v); }},
};

// parseCommandLine refuses an empty or missing value before apply runs.
struct TextOption {
    const char* name;
    std::function<void(SimulatorOptions&, std::string)> apply;
};

const TextOption kTextOptions[] = {
    {"--board-version",
     [](SimulatorOptions& o, std::string v) { o.controller.version = std::move(v); }},
    {"--socket", [](SimulatorOptions& o, std::string v) { o.socketPath = std::move(v); }},
};

// Gives no options and no help request, so the caller only has the message.
ParsedOptions failure(std::string message) {
    return {std::nullopt, std::move(message), false};
}

} // namespace

const char* commandLineHelp() {
    return kUsage;
}

ParsedOptions parseCommandLine(int argc, const char* const argv[]) {
    SimulatorOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view name = argv[i];
        std::optional<std::string_view> value;
        // The split is at the first '=', so the value may hold '=' itself: --board-version=A=1
        // gives the version A=1.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // Help returns at once, so options already read and any errors in later arguments are
        // ignored.
        if (name == "--help" || name == "-h") {
            return {std::nullopt, {}, true};
        }
        // These flags take no value, and one attached with '=' is ignored: --demo=no still turns
        // the demo on.
        if (name == "--no-pacing") {
            options.pacing = false;
            continue;
        }
        if (name == "--demo") {
            options.demo = true;
            continue;
        }
        // Uses the attached value, or else takes the next argument by advancing i, so the outer
        // loop skips it. The next argument is taken even if it looks like an option: --socket
        // --demo makes the socket path "--demo".
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (value) {
                return value;
            }
            if (i + 1 < argc) {
                return std::string_view(argv[++i]);
            }
            return std::nullopt;
        };
        // Tells a name that neither table matched apart from one that either table handled.
        bool known = false;
        for (const NumberOption& option : kNumberOptions) {
            if (name != option.name) {
                continue;
            }
            known = true;
            const auto text = takeValue();
            const auto parsed =
                text ? wholeNumberIn(*text, option.lowest, option.highest) : std::nullopt;
            // A missing value, a non-number and an out-of-range number all get the same message:
            // --board 5 gives "--board needs a number from 0 to 3".
            if (!parsed) {
                return failure(std::string(name) + " needs a number from " +
                               std::to_string(option.lowest) + " to " +
                               std::to_string(option.highest));
            }
            option.apply(options, *parsed);
        }
        for (const TextOption& option : kTextOptions) {
            if (name != option.name) {
                continue;
            }
            known = true;
            const auto text = takeValue();
            // An empty attached value such as --socket= is refused just like a missing one.
            if (!text || text->empty()) {
                return failure(std::string(name) + " needs a text");
            }
            option.apply(options, std::string(*text));
        }
        // i is unchanged here because takeValue never ran, so argv[i] quotes the whole argument,
        // including any '=' value.
        if (!known) {
            return failure("unknown option " + std::string(argv[i]));
        }
    }
    // Several zeros may exist together because zero means the device is absent, but any two equal
    // nonzero numbers fail: ports 1, 1, 0 fail, while 1, 0, 0 pass.
    const PortNumbers& p = options.ports;
    if ((p.controller != 0 && (p.controller == p.scanner || p.controller == p.reject)) ||
        (p.scanner != 0 && p.scanner == p.reject)) {
        return failure("the controller, the scanner and the reject station need different COM "
                       "numbers");
    }
    return {options, {}, false};
}

} // namespace sim
