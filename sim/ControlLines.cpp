/*
 * Splits incoming bytes at LF and keeps an unfinished piece in pending_ across calls. When
 * pending_ grows past longest_, take gives one dropped Line and then skips bytes up to the next
 * LF, which discarding_ tracks. The LF is never part of a line's text, but a CR is kept.
 */
#include "ControlLines.h"

namespace sim {

std::vector<ControlLines::Line> ControlLines::take(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const bool complete = end != std::string_view::npos;
        const std::string_view piece = bytes.substr(0, end);
        bytes.remove_prefix(complete ? end + 1 : bytes.size());
        if (discarding_) {
            discarding_ = !complete;
            continue;
        }
        pending_.append(piece);
        if (pending_.size() > longest_) {
            pending_.clear();
            lines.push_back({{}, true});
            discarding_ = !complete;
        } else if (complete) {
            lines.push_back({std::move(pending_), false});
            pending_.clear();
        }
    }
    return lines;
}

} // namespace sim
