#pragma once

#include "Messenger.h"

#include <string>
#include <vector>

// What an exchange asked to show the operator or to log, kept until the exchange is over: the link
// reports from the I/O thread, and boxes and the event log belong to the user-interface thread.
struct OperatorMessage {
    enum class Kind { Beep, Error, Log };
    Kind kind;
    std::string text;
};
using OperatorMessages = std::vector<OperatorMessage>;

// The Messenger a device on an I/O thread reports to: it records into the messages of the
// exchange that is running (only the I/O thread touches them meanwhile).
class DeferredMessenger : public Messenger {
public:
    void collectInto(OperatorMessages* messages) { messages_ = messages; }
    void beep() override;
    void showError(const std::string& text) override;
    void log(const std::string& text) override;

private:
    OperatorMessages* messages_ = nullptr;
};

// Shows and logs the recorded messages, in order, through the real messenger.
void replay(const OperatorMessages& messages, Messenger& to);
