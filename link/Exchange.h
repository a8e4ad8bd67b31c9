#pragma once

#include "IPort.h"

#include <chrono>
#include <functional>
#include <string>

// How SendCommand checks that the device received a command.
enum class EchoMode {
    PerCharacter, // every character but CR must come back before the next is written
    WholeLine,    // after CR, the echo plus the acknowledging CR must equal the command
    NoEcho        // write and wait for nothing
};

// Sends text character by character with echo checking and up to five attempts. True when the
// command counts as sent; a write that fails ends it at once with false.
bool SendCommand(IPort& port, const std::string& text, EchoMode mode);

// How a long answer is followed while it comes. onPiece sees what has been collected after every
// read that brought something, so that the answer can tell how far it has come. The read gives up
// as soon as stopped says so, and once nothing has come for silenceLimit (zero: only the time-out
// counts), so that a device that stops in the middle is not waited out to the end.
struct ReplyWatch {
    std::function<void(const std::string& collected)> onPiece;
    std::function<bool()> stopped;
    std::chrono::milliseconds silenceLimit{0};
};

// Pauses 10 units, then collects bytes until the text ends with CR (and contains the marker,
// when one is given) or the time-out in link units passes, or the line is lost, or the watch
// gives up. Once part of the answer is in, the rest gathers for kGatherTime between reads. True
// when the answer is complete; collected then holds everything read, including bytes after the
// first CR of the last read.
bool ReadReply(IPort& port, long timeoutUnits, const std::string& marker, std::string& collected,
               const ReplyWatch& watch = {});

// Reads and drops what arrives until the line has been quiet for `quiet`, or for at most the
// time-out in link units: the rest of an answer given up must not be read as the next one.
void DiscardUntilQuiet(IPort& port, long timeoutUnits, std::chrono::milliseconds quiet);
