#pragma once

#include <string>

// How the link tells the operator that an exchange failed: a beep and an error box. The window
// layer implements it with a message box; tests implement it by recording. Texts are UTF-8.
class Messenger {
public:
    virtual ~Messenger() = default;
    virtual void beep() = 0;
    virtual void showError(const std::string& text) = 0;
};

// Used when nobody listens, so that a link never has to check for a missing messenger.
class SilentMessenger : public Messenger {
public:
    void beep() override {}
    void showError(const std::string&) override {}
};
