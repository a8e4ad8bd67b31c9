#include "DeferredMessenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingMessenger : public Messenger {
public:
    void beep() override { seen.push_back("beep"); }
    void showError(const std::string& text) override { seen.push_back("box " + text); }
    void log(const std::string& text) override { seen.push_back("log " + text); }
    std::vector<std::string> seen;
};

// What the link logs during an exchange reaches the event log, not a box, in its place among the
// boxes of the same exchange.
TEST(DeferredMessenger, ReplaysLogsAsLogsInOrder) {
    OperatorMessages messages;
    DeferredMessenger deferred;
    deferred.collectInto(&messages);
    deferred.log("risposta scartata");
    deferred.beep();
    deferred.showError("comando T");

    RecordingMessenger shown;
    replay(messages, shown);
    EXPECT_EQ(shown.seen,
              (std::vector<std::string>{"log risposta scartata", "beep", "box comando T"}));
}

} // namespace
