#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace sim {

// The value of a text that is a whole decimal number from lowest to highest, and nothing else;
// typed numbers are read this strictly so that "12x" or "1e3" is refused, not half taken.
template <typename Number>
std::optional<Number> wholeNumberIn(std::string_view text, Number lowest, Number highest) {
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

} // namespace sim
