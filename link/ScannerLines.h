#pragma once

#include <optional>
#include <string>

// Cuts the barcode scanner's byte stream into codes: a line is the text before a CR, and the one
// character after that CR (the LF of the pair) belongs to no code. At most one code per poll.
// A "," or LF inside a code becomes a blank: the code goes into the barcode list one line per code
// and on to the export file, where "," parts the fields and a line break ends the note's line.
class ScannerLines {
public:
    // Appends what one poll read and takes the first complete line; an empty line gives no code.
    std::optional<std::string> Poll(const std::string& received);

private:
    std::string pending_;
    bool dropNext_ = false; // the CR came last in a read: its LF is still on the way
};
