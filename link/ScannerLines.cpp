/*
 * Joins scanner reads and takes one CR-ended code per poll.
 */
#include "ScannerLines.h"

#include <algorithm>

std::optional<std::string> ScannerLines::Poll(const std::string& received) {
    pending_ += received;
    if (dropNext_ && !pending_.empty()) {
        pending_.erase(0, 1);
        dropNext_ = false;
    }
    const auto cr = pending_.find('\r');
    if (cr == std::string::npos) {
        return std::nullopt;
    }
    std::string code = pending_.substr(0, cr);
    // When the CR ends the buffer, erasing cr + 2 stops at its end, so the LF still due is dropped
    // from the next read.
    dropNext_ = cr + 1 == pending_.size();
    pending_.erase(0, cr + 2);
    if (code.empty()) {
        return std::nullopt;
    }
    std::replace_if(
        code.begin(), code.end(), [](char c) { return c == ',' || c == '\n'; }, ' ');
    return code;
}
