/*
 * Queues each scanned code with CR LF for takeOutput, which hands the text over and empties the
 * queue; received bytes are ignored.
 */
#include "Scanner.h"

namespace sim {

void Scanner::scan(const std::string& code) {
    output_ += code + "\r\n";
}

void Scanner::receive(std::string_view, Clock::time_point) {}

void Scanner::advance(Clock::time_point) {}

std::string Scanner::takeOutput(Clock::time_point) {
    std::string out;
    out.swap(output_);
    return out;
}

} // namespace sim
