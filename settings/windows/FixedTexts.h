#pragma once

#include <vector>

class QWidget;

// The fixed texts of a window: each control kept with its Italian source text and the context it
// is translated in, so that the window's retranslate() sets them all again in the language in
// force. A group box gets its title, a window its caption, a label or a button its text.
class FixedTexts {
public:
    explicit FixedTexts(const char* context)
        : context_(context) {}

    // Keeps the control and gives it its text now; returns the control.
    template <typename Control> Control* add(Control* control, const char* source) {
        entries_.push_back({control, source});
        set(entries_.back());
        return control;
    }

    // Every control again, in the language in force.
    void retranslate() const;

private:
    struct Entry {
        QWidget* control;
        const char* source;
    };
    void set(const Entry& entry) const;

    const char* context_;
    std::vector<Entry> entries_;
};
