/*
 * Records beeps, errors and log lines into the message list of the exchange that is running, so
 * the device can report from its I/O thread; replay later passes them on, in recorded order, to a
 * real messenger.
 */
#include "DeferredMessenger.h"

void DeferredMessenger::beep() {
    // No list is set between exchanges, so a report made then is dropped.
    if (messages_ != nullptr) {
        messages_->push_back({OperatorMessage::Kind::Beep, {}});
    }
}

void DeferredMessenger::showError(const std::string& text) {
    if (messages_ != nullptr) {
        messages_->push_back({OperatorMessage::Kind::Error, text});
    }
}

void DeferredMessenger::log(const std::string& text) {
    if (messages_ != nullptr) {
        messages_->push_back({OperatorMessage::Kind::Log, text});
    }
}

void replay(const OperatorMessages& messages, Messenger& to) {
    for (const OperatorMessage& message : messages) {
        switch (message.kind) {
        case OperatorMessage::Kind::Beep:
            to.beep();
            break;
        case OperatorMessage::Kind::Error:
            to.showError(message.text);
            break;
        case OperatorMessage::Kind::Log:
            to.log(message.text);
            break;
        }
    }
}
