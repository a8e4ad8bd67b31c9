#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Cuts what one control peer sends into command lines, each ended by LF. A line that grows
// beyond the longest command is dropped whole: what was held goes, and so does the rest of that
// line up to and including its LF, so that no tail of it runs as a command of its own.
class ControlLines {
public:
    struct Line {
        std::string text;
        bool dropped = false; // in place of a line that was too long; text is empty
    };

    explicit ControlLines(std::size_t longest)
        : longest_(longest) {}

    // The lines completed by these bytes, in order.
    std::vector<Line> take(std::string_view bytes);

private:
    std::size_t longest_;
    std::string pending_;
    bool discarding_ = false;
};

} // namespace sim
