#pragma once

#include "IPort.h"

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

// Pauses 10 units, then collects bytes until the text ends with CR (and contains the marker,
// when one is given) or the time-out in link units passes, or the line is lost. True when the
// answer is complete; collected then holds everything read, including bytes after the first CR of
// the last read. onPiece, when given, sees what has been collected after every read that brought
// something, so that a long answer can tell how far it has come.
bool ReadReply(IPort& port, long timeoutUnits, const std::string& marker, std::string& collected,
               const std::function<void(const std::string& collected)>& onPiece = {});
