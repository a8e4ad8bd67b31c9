#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Cuts consecutive fixed-width fields from a line. A line that ends early gives short or empty
// fields instead of reading past its end.
class FixedFields {
public:
    explicit FixedFields(std::string_view text)
        : text_(text) {}

    std::string Take(std::size_t width) {
        const std::string_view field = text_.substr(0, width);
        text_.remove_prefix(field.size());
        return std::string(field);
    }
    std::string Rest() { return Take(text_.size()); }

private:
    std::string_view text_;
};
