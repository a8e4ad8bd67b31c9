/*
 * Tests the simulator's text control channel in three layers. parseControlCommand turns one line
 * into an action with a number, a flag and a text. ControlLines cuts a stream of reads into lines.
 * ControlChannel applies commands to a sim::Machine, whose controller, scanner and reject station
 * are then read back directly. The machine tests share a fixture owning a clock value, the machine
 * and a channel bound to it, so each command's effect is checked on the device it targets.
 */
#include "ControlChannel.h"
#include "ControlLines.h"

#include <gtest/gtest.h>

namespace {

using sim::ControlChannel;
using sim::ControlCommand;
using sim::ControllerFault;
using Action = ControlCommand::Action;

// Fields a command does not use are expected to stay 0, false and empty. Surrounding blanks and a
// CR are stripped ("  power off \r"), while blanks inside a scan code are kept. A bare "board 0"
// fills in the text "KL2 SIM 1.00". For plug, unplug, hold and release, the number carries the
// DeviceLine as an int.
TEST(ControlChannelTest, ReadsEachCommandWithItsArguments) {
    const struct {
        const char* line;
        Action action;
        int number;
        bool flag;
        const char* text;
    } cases[] = {
        {"status", Action::Status, 0, false, ""},
        {"  power off \r", Action::Power, 0, false, ""},
        {"power on", Action::Power, 0, true, ""},
        {"endlot", Action::EndLot, 0, false, ""},
        {"scan 8001234 LOT 7", Action::Scan, 0, false, "8001234 LOT 7"},
        {"board 1 KL2mod 4.2", Action::Board, 1, false, "KL2mod 4.2"},
        {"board 0", Action::Board, 0, false, "KL2 SIM 1.00"},
        {"rate 95", Action::CupRate, 95, false, ""},
        {"fault clear", Action::ClearFaults, 0, false, ""},
        {"reject error 7", Action::RejectError, 7, false, ""},
        {"reject error 14 always", Action::RejectError, 14, true, ""},
        {"reject error clear", Action::RejectNoError, 0, false, ""},
        {"reject cycle on", Action::RejectCycle, 0, true, ""},
        {"reject decimals 3", Action::RejectDecimals, 3, false, ""},
        {"reject growth off", Action::RejectGrowth, 0, false, ""},
        {"reject growth auto", Action::RejectFollow, 0, false, ""},
        {"reject silent on", Action::RejectSilent, 0, true, ""},
        {"unplug controller", Action::Unplug, int(sim::DeviceLine::Controller), false, ""},
        {"plug reject", Action::Plug, int(sim::DeviceLine::Reject), false, ""},
        {"hold controller v20", Action::HoldAnswer, int(sim::DeviceLine::Controller), false, "v20"},
        {"hold controller R001100(ABCDEFGH", Action::HoldAnswer, int(sim::DeviceLine::Controller),
         false, "R001100(ABCDEFGH"},
        {"hold reject V", Action::HoldAnswer, int(sim::DeviceLine::Reject), false, "V"},
        {"release controller", Action::ReleaseAnswer, int(sim::DeviceLine::Controller), false, ""},
        {"release reject", Action::ReleaseAnswer, int(sim::DeviceLine::Reject), false, ""},
        {"quit", Action::Quit, 0, false, ""},
    };
    for (const auto& c : cases) {
        const sim::ParsedCommand parsed = sim::parseControlCommand(c.line);
        // ASSERT stops at the first line that fails to parse, because the checks after it would
        // dereference an empty command.
        ASSERT_TRUE(parsed.command) << c.line << ": " << parsed.error;
        EXPECT_EQ(parsed.command->action, c.action) << c.line;
        EXPECT_EQ(parsed.command->number, c.number) << c.line;
        EXPECT_EQ(parsed.command->flag, c.flag) << c.line;
        EXPECT_EQ(parsed.command->text, c.text) << c.line;
    }
}

// Each fault word selects one ControllerFault; the parse checks only the fault field, not the
// action.
TEST(ControlChannelTest, NamesEachFault) {
    const std::pair<const char*, ControllerFault> cases[] = {
        {"fault noecho", ControllerFault::NoEcho},
        {"fault lose", ControllerFault::LoseCharacter},
        {"fault garbage", ControllerFault::Garbage},
        {"fault late", ControllerFault::LateAnswer},
        {"fault partial", ControllerFault::PartialAnswer},
    };
    for (const auto& [line, fault] : cases) {
        const auto parsed = sim::parseControlCommand(line);
        ASSERT_TRUE(parsed.command) << line;
        EXPECT_EQ(parsed.command->fault, fault) << line;
    }
}

// Each line must yield no command and an error containing its hint, matched as a substring so only
// the key words are pinned. Numbers with trailing letters, negatives and values past a range are
// refused. So are a held controller answer longer than 16 characters or containing a control byte,
// and a held reject answer that is more than one printable byte.
TEST(ControlChannelTest, RefusesMalformedLinesWithAHint) {
    const std::pair<const char*, const char*> cases[] = {
        {"fly", "unknown command \"fly\""},
        {"power", "usage: power on|off"},
        {"power maybe", "usage: power on|off"},
        {"scan   ", "usage: scan CODE"},
        {"board 4", "usage: board 0-3"},
        {"board x1", "usage: board 0-3"},
        {"rate 1000", "usage: rate"},
        {"rate -5", "usage: rate"},
        {"rate 12abc", "usage: rate"},
        {"fault slow", "usage: fault"},
        {"reject error 100", "from 0 to 99"},
        {"reject error 7 sometimes", "usage: reject"},
        {"reject decimals 4", "from 0 to 3"},
        {"reject", "usage: reject"},
        {"status now", "status takes nothing"},
        {"unplug", "usage: unplug controller"},
        {"plug printer", "usage: plug controller"},
        {"hold controller", "usage: hold controller TEXT"},
        {"hold scanner A", "usage: hold controller TEXT"},
        {"hold controller v2 0", "usage: hold controller TEXT"},
        {"hold controller R001100(ABCDEFGHI", "TEXT is 1 to 16 printable"},
        {"hold controller v\x01", "TEXT is 1 to 16 printable"},
        {"hold reject VZ", "LETTER is one printable"},
        {"hold reject \xc3\xa9", "LETTER is one printable"},
        {"release", "usage: release controller|reject"},
        {"release scanner", "usage: release controller|reject"},
    };
    for (const auto& [line, message] : cases) {
        const auto parsed = sim::parseControlCommand(line);
        EXPECT_FALSE(parsed.command) << line;
        EXPECT_NE(parsed.error.find(message), std::string::npos) << line << ": " << parsed.error;
    }
}

// What a peer's reads yield, one entry per line: its text, or "<dropped>".
std::vector<std::string> linesOf(const std::vector<std::string>& reads) {
    // One ControlLines object serves all the reads, so a line split across reads is joined; 16 is
    // the longest line kept, as the last case below shows.
    sim::ControlLines lines(16);
    std::vector<std::string> taken;
    for (const std::string& read : reads) {
        for (const auto& line : lines.take(read)) {
            // A dropped line still produces one entry, so the tests can see where it fell among
            // the kept lines.
            taken.push_back(line.dropped ? "<dropped>" : line.text);
        }
    }
    return taken;
}

// "status\npow" followed by "er on\n" joins into "power on", and a lone "\n" gives an empty line.
// Text with no line feed yet gives nothing. Twenty blanks spread over two reads plus "power off"
// pass 16, so the whole line up to its line feed is dropped and "status" still arrives intact.
// Exactly 16 characters are kept.
TEST(ControlLines, CutsLinesAcrossReadsAndDropsAnOverlongLineUpToItsLineFeed) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf({"status\npow", "er on\n", "\n"}), (Lines{"status", "power on", ""}));
    EXPECT_EQ(linesOf({"partial"}), Lines{});
    // A long run of blanks ahead of a command would otherwise leave the command as its tail.
    EXPECT_EQ(linesOf({std::string(10, ' '), std::string(10, ' '), "power off\nstatus\n"}),
              (Lines{"<dropped>", "status"}));
    // The same holds when the overlong text and the next line arrive in a single read.
    EXPECT_EQ(linesOf({std::string(40, ' ') + "quit\nstatus\n"}), (Lines{"<dropped>", "status"}));
    EXPECT_EQ(linesOf({std::string(16, 'x') + "\nscan A\n"}),
              (Lines{std::string(16, 'x'), "scan A"}));
}

// rejectAnswer sends a command with its CR to the reject station and reads back what it answers at
// the same moment.
class ControlChannelMachineTest : public ::testing::Test {
protected:
    std::string rejectAnswer(const std::string& command) {
        machine.reject.receive(command + "\r", now);
        return machine.reject.takeOutput(now);
    }

    // The clock value starts value-initialised and only moves where a test passes a later time
    // explicitly.
    sim::Clock::time_point now{};
    sim::Machine machine{sim::Controller::Options{}, sim::RejectStation::Options{}};
    // Declared after machine, so members are initialised in that order and the machine exists
    // before the channel takes it.
    ControlChannel channel{machine};
};

// A scan goes out on the scanner with CR LF appended. An injected reject error answers one query
// only: the first "D" gets "E07", the next the normal "---1".
TEST_F(ControlChannelMachineTest, CommandsReachTheDevices) {
    EXPECT_EQ(channel.handle("scan ABC-1").text, "ok\n");
    EXPECT_EQ(machine.scanner.takeOutput(now), "ABC-1\r\n");

    channel.handle("reject error 7");
    EXPECT_EQ(rejectAnswer("D"), "E07\r");
    EXPECT_EQ(rejectAnswer("D"), "---1\r");
    channel.handle("reject decimals 3");
    EXPECT_EQ(rejectAnswer("D"), "---3\r");

    channel.handle("power off");
    EXPECT_FALSE(machine.controller.powered());
    // Status text reflects the controller's power state.
    EXPECT_NE(channel.handle("status").text.find("controller: off"), std::string::npos);
}

// A held controller answer lets the echo ">1" through but keeps "12\r" back, and a held reject
// answer keeps back everything. Status marks both. After release, the withheld answers come out
// and "held" leaves the status.
TEST_F(ControlChannelMachineTest, HeldAnswersWaitForTheirReleaseAndShowInTheStatus) {
    EXPECT_EQ(channel.handle("hold controller >1").text, "ok\n");
    EXPECT_EQ(channel.handle("hold reject D").text, "ok\n");
    machine.controller.receive(">1\r", now);
    EXPECT_EQ(machine.controller.takeOutput(now), ">1");
    EXPECT_EQ(rejectAnswer("D"), "");
    const std::string status = channel.handle("status").text;
    EXPECT_NE(status.find("alarm off, answer held\n"), std::string::npos) << status;
    EXPECT_NE(status.find("decimals code 1, answer held\n"), std::string::npos) << status;

    EXPECT_EQ(channel.handle("release controller").text, "ok\n");
    EXPECT_EQ(machine.controller.takeOutput(now), "12\r");
    EXPECT_EQ(channel.handle("release reject").text, "ok\n");
    EXPECT_EQ(machine.reject.takeOutput(now), "---1\r");
    EXPECT_EQ(channel.handle("status").text.find("held"), std::string::npos);
}

// As the code's own comment says, with a hand growth setting followMachine leaves the reject
// weight rising over two seconds. After "reject growth auto", followMachine takes over, and the
// weight stays unchanged over the next four seconds.
TEST_F(ControlChannelMachineTest, RejectWeightFollowsTheMachineUnlessSetByHand) {
    channel.handle("reject cycle on");
    channel.handle("reject growth on");
    channel.followMachine(); // the controller is not working: a hand setting stays
    machine.reject.advance(now);
    machine.reject.advance(now + std::chrono::seconds(2));
    EXPECT_GT(machine.reject.rejectGrams(), 0);

    channel.handle("reject growth auto");
    channel.followMachine();
    const double before = machine.reject.rejectGrams();
    machine.reject.advance(now + std::chrono::seconds(4));
    EXPECT_EQ(machine.reject.rejectGrams(), before);
}

// quit is carried as a reply flag, not as text. A bad line gets its explanation as the reply text,
// and an all-blank line gets an empty reply.
TEST_F(ControlChannelMachineTest, QuitEndsAndBadLinesExplainThemselves) {
    EXPECT_TRUE(channel.handle("quit").quit);
    const auto reply = channel.handle("reject decimals 9");
    EXPECT_FALSE(reply.quit);
    EXPECT_EQ(reply.text, "the decimals code goes from 0 to 3\n");
    EXPECT_EQ(channel.handle("   ").text, "");
    EXPECT_NE(channel.handle("help").text.find("fault noecho|lose|garbage|late|partial"),
              std::string::npos);
}

} // namespace
