#pragma once

#include <chrono>
#include <cstddef>

// The controller's protocol counts its time-outs in hundred-millionths of a day: one link unit
// is 0.864 ms (500 units = 0.432 s). Every wait runs on the monotonic clock so that a wait
// spanning midnight, or a change of the wall clock, ends on time.
using LinkClock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kLinkUnit{864};
// How long SendCommand waits for the echo of one character.
constexpr std::chrono::microseconds kEchoWait{1'728'000};
// The pause after every command whose answer is read.
constexpr long kReplyPauseUnits = 10;

constexpr LinkClock::duration linkUnits(long units) {
    return std::chrono::duration_cast<LinkClock::duration>(kLinkUnit * units);
}

// Link units an answer of so many characters needs on a line of the given speed (ten bits a
// character), plus the margin a device needs to start answering; never less than one unit.
long lineTimeUnits(std::size_t characters, int baud, std::chrono::milliseconds margin);

// The longest a wait sleeps in one piece: short enough that a lane shutting down, which makes
// the line read as lost, ends it at once, long enough that a silent device costs no processor.
constexpr std::chrono::milliseconds kWaitSlice{20};

// How long a read lets the characters of an answer of unknown length gather when part of it is
// in: a port hands them over one by one as they arrive, and reading each wakes the thread.
constexpr std::chrono::milliseconds kGatherTime{4};

// Sleeps (never spins) for the given number of link units.
void pauseUnits(long units);

// Sleeps while the rest of an answer is on the line, so that it is read in one piece: for `rest`,
// but no longer than a wait slice and never past the deadline.
void awaitRestOfAnswer(LinkClock::duration rest, LinkClock::time_point deadline);
