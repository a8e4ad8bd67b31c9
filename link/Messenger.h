#pragma once

#include <string>

// How the link tells the operator that an exchange failed: a beep and an error box, or a line of
// the event log for what needs no box. The window layer implements it with a message box and the
// log; tests implement it by recording. Texts are UTF-8.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual void beep() = 0;
    virtual void showError(const std::string& text) = 0;
    // Something worth a line in the event log, not a box: one line, without its line end.
    virtual void log(const std::string& /*text*/) {}
};

// Used when nobody listens, so that a link never has to check for a missing messenger.
class SilentMessenger : public Messenger {
public:
    void beep() override {}
    void showError(const std::string&) override {}
};
