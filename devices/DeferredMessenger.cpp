#include "DeferredMessenger.h"

void DeferredMessenger::beep() {
    if (messages_ != nullptr) {
        messages_->push_back({OperatorMessage::Kind::Beep, {}});
    }
}

void DeferredMessenger::showError(const std::string& text) {
    if (messages_ != nullptr) {
        messages_->push_back({OperatorMessage::Kind::Error, text});
    }
}

void replay(const OperatorMessages& messages, Messenger& to) {
    for (const OperatorMessage& message : messages) {
        if (message.kind == OperatorMessage::Kind::Beep) {
            to.beep();
        } else {
            to.showError(message.text);
        }
    }
}
