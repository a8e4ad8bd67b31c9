// libFuzzer target: the simulated devices fed any bytes over time, and every parser of what comes
// off a line (the controller's answers, scanner lines, the simulator's configuration and control
// commands). The first byte of an input picks the target; see the seed corpus beside this file.
//   device_answer_fuzz -runs=0 corpus/            replays the corpus (a CTest)
//   device_answer_fuzz -max_total_time=600 work/ corpus/   fuzzes for ten minutes
#include "ControlChannel.h"
#include "ControlLines.h"
#include "Controller.h"
#include "ControllerInstallation.h"
#include "RejectStation.h"
#include "Scanner.h"
#include "ScannerLines.h"
#include "clDravoAnswers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono_literals;

constexpr char kPause = '\xff';

// Plays a script to a device: runs of bytes arrive at once; the byte 0xFF followed by n lets
// n × 10 ms pass, the device working every 5 ms as its line runner would make it.
void play(sim::Device& device, std::string_view script) {
    sim::Clock::time_point now{};
    for (;;) {
        const std::size_t pause = script.find(kPause);
        device.receive(script.substr(0, pause), now);
        device.takeOutput(now);
        if (pause == std::string_view::npos || pause + 1 >= script.size()) {
            return;
        }
        const int steps = 2 * static_cast<unsigned char>(script[pause + 1]);
        for (int i = 0; i < steps; ++i) {
            now += 5ms;
            device.advance(now);
            device.takeOutput(now);
        }
        script.remove_prefix(pause + 2);
    }
}

sim::Controller::Options quickController() {
    sim::Controller::Options options;
    options.standbyTime = 100ms;
    options.encoderWaitTime = 100ms;
    options.tareTime = 100ms;
    options.streamPeriod = 10ms;
    options.lotEndFruit = 500;
    return options;
}

void parseAnswers(const std::string& text) {
    parseStateAnswer(text);
    boardCodeOf(text);
    rotationOf(text);
    rcRichiestaTotali totals;
    parseTotalsAnswer(text, totals);
    rcTestCelle cells;
    parseCellsAnswer(text, "Q", 4, cells);
    parseCellsAnswer(text, "R", 9, cells);
    rcTestTaraTazza table;
    parseTareTableAnswer(text, text.substr(0, 6), table);
    parseEncoderHeader(text);
    ScannerLines scanner;
    for (std::size_t at = 0; at < text.size(); at += 7) {
        scanner.Poll(text.substr(at, 7));
    }
}

void parseSimulatorInput(std::string_view text) {
    sim::parseInstallation(text);
    sim::ControlLines lines(64);
    for (const auto& line : lines.take(text)) {
        sim::parseControlCommand(line.text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0: {
        sim::Controller controller(quickController());
        play(controller, input);
        break;
    }
    case 1: {
        sim::RejectStation station;
        station.setCycleOn(true);
        station.setWeightGrowth(true);
        play(station, input);
        break;
    }
    case 2: {
        sim::Scanner scanner;
        scanner.scan(std::string(input.substr(0, 32)));
        play(scanner, input);
        break;
    }
    case 3:
        parseAnswers(std::string(input));
        break;
    default:
        parseSimulatorInput(input);
        break;
    }
    return 0;
}
