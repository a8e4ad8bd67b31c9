#include "DeviceLane.h"
#include "DetachedFlows.h"
#include "FlowPauses.h"
#include "LaneTestDevice.h"
#include "ModalLoop.h"

#include <QCoroTask>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Records what would be shown, with the thread that showed it.
class RecordingMessenger : public Messenger {
public:
    void beep() override { shown.push_back("beep"), threads.push_back(std::this_thread::get_id()); }
    void showError(const std::string& text) override {
        shown.push_back(text);
        threads.push_back(std::this_thread::get_id());
        if (whileShown)
            whileShown();
    }
    std::vector<std::string> shown;
    // Runs while an error box would be up: its modal loop keeps delivering events.
    std::function<void()> whileShown;
    std::vector<std::thread::id> threads;
};

using TestLane = DeviceLane<LaneTestDevice>;

class DeviceLaneTest : public ::testing::Test {
protected:
    DeviceLaneTest() {
        lane = std::make_unique<TestLane>("orv-test", std::make_unique<SilentLine>(), messenger,
                                          [this](std::unique_ptr<IPort> port, Messenger& reportTo) {
                                              auto made = std::make_unique<LaneTestDevice>(
                                                  std::move(port), reportTo);
                                              device = made.get();
                                              return made;
                                          });
    }

    bool settle() {
        return processUntil([&] { return flows.running() == 0; });
    }

    const std::thread::id uiThread = std::this_thread::get_id();
    RecordingMessenger messenger;
    LaneTestDevice* device = nullptr;
    std::unique_ptr<TestLane> lane;
    DetachedFlows flows;
};

// Two flows that each make three exchanges: every exchange runs on the lane's thread, in the
// order asked for, and each flow goes on on the user-interface thread with its own results.
TEST_F(DeviceLaneTest, ExchangesRunOffTheUserInterfaceThreadInOrder) {
    std::vector<int> seen;
    std::vector<std::thread::id> resumedOn;
    auto flow = [&](int first) -> QCoro::Task<> {
        for (int value = first; value < first + 3; ++value) {
            const auto echoed = co_await lane->exchange(
                [value](LaneTestDevice& d) { return std::optional<int>(d.Echo(value)); });
            seen.push_back(echoed.value_or(-1));
            resumedOn.push_back(std::this_thread::get_id());
        }
    };
    flows.start(flow(10));
    flows.start(flow(20));
    EXPECT_EQ(flows.running(), 2) << "both wait for their first exchange";
    ASSERT_TRUE(settle());

    EXPECT_EQ(device->calls(), (std::vector<std::string>{"echo 10", "echo 20", "echo 11", "echo 21",
                                                         "echo 12", "echo 22"}));
    for (const std::thread::id ranOn : device->threads())
        EXPECT_NE(ranOn, uiThread);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 11, 21, 12, 22}));
    EXPECT_EQ(resumedOn, std::vector<std::thread::id>(6, uiThread));
}

// The boxes an exchange asks for come up on the user-interface thread once it is over, before
// its flow goes on, as they did when the exchange ran there.
TEST_F(DeviceLaneTest, BoxesOfAnExchangeComeBeforeItsFlowGoesOn) {
    std::vector<std::string> shownWhenResumed;
    // A coroutine lambda's captures live in the lambda, so it must outlive the flow.
    auto flow = [&]() -> QCoro::Task<> {
        const bool ok =
            co_await lane->exchange([](LaneTestDevice& d) { return d.Fail("Il comando Z"); });
        EXPECT_FALSE(ok);
        shownWhenResumed = messenger.shown;
    };
    flows.start(flow());
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownWhenResumed, (std::vector<std::string>{"beep", "Il comando Z"}));
    EXPECT_EQ(messenger.threads, std::vector<std::thread::id>(2, uiThread));
}

// Shutting down while an exchange waits on a silent line: the wait ends at once, the exchanges
// still queued never run, every waiting flow resumes with a failure before shutDown returns, and
// nothing the interrupted exchange reported is shown.
TEST_F(DeviceLaneTest, ShutDownEndsTheWaitAndFailsWhatWaits) {
    std::vector<std::string> results;
    auto waiting = [&]() -> QCoro::Task<> {
        const bool answered =
            co_await lane->exchange([](LaneTestDevice& d) { return d.AwaitAnswer(60s); });
        results.push_back(answered ? "answered" : "no answer");
    };
    auto queued = [&]() -> QCoro::Task<> {
        const auto echoed = co_await lane->exchange(
            [](LaneTestDevice& d) { return std::optional<int>(d.Echo(7)); });
        results.push_back(echoed ? "echoed" : "not run");
        const bool afterwards =
            co_await lane->exchange([](LaneTestDevice& d) { return d.Echo(8) == 8; });
        results.push_back(afterwards ? "ran after the end" : "refused after the end");
    };
    flows.start(waiting());
    flows.start(queued());
    ASSERT_TRUE(processUntil([&] { return !device->calls().empty(); }));

    const auto start = std::chrono::steady_clock::now();
    lane->shutDown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "not the 60 s of the wait";
    EXPECT_EQ(flows.running(), 0);
    EXPECT_EQ(results, (std::vector<std::string>{"no answer", "not run", "refused after the end"}));
    EXPECT_EQ(device->calls(), std::vector<std::string>{"await"});
    EXPECT_TRUE(messenger.shown.empty());
}

// A flow that has a box up once its exchange is over (a modal loop, here one that waits for the
// other flow) does not hold back the results the other flow waits for: the polling loop goes on
// under the zeroing question. Boxes the link asked for behave the same.
TEST_F(DeviceLaneTest, ABoxUpInOneFlowDoesNotHoldBackTheOthers) {
    std::vector<int> otherSeen;
    bool otherDoneUnderTheBox = false;
    auto boxed = [&](bool linkBox) -> QCoro::Task<> {
        if (linkBox)
            messenger.whileShown = [&] {
                otherDoneUnderTheBox = modalLoopUntil([&] { return otherSeen.size() == 3; }, 5s);
            };
        const bool failed = co_await lane->exchange([linkBox](LaneTestDevice& d) {
            return linkBox ? !d.Fail("Il comando V") : d.Echo(1) == 1;
        });
        EXPECT_TRUE(failed);
        if (!linkBox)
            otherDoneUnderTheBox = modalLoopUntil([&] { return otherSeen.size() == 3; }, 5s);
    };
    auto other = [&]() -> QCoro::Task<> {
        for (int value = 1; value <= 3; ++value) {
            const auto echoed = co_await lane->exchange(
                [value](LaneTestDevice& d) { return std::optional<int>(d.Echo(value)); });
            otherSeen.push_back(echoed.value_or(-1));
        }
    };
    for (const bool linkBox : {false, true}) {
        SCOPED_TRACE(linkBox ? "a box of the link" : "a box of the flow");
        otherSeen.clear();
        otherDoneUnderTheBox = false;
        flows.start(boxed(linkBox));
        flows.start(other());
        ASSERT_TRUE(settle());
        EXPECT_TRUE(otherDoneUnderTheBox);
        EXPECT_EQ(otherSeen, (std::vector<int>{1, 2, 3}));
        messenger.whileShown = nullptr;
    }
}

TEST_F(DeviceLaneTest, ErrorThrownByTheDeviceReachesTheFlow) {
    std::string caught;
    auto flow = [&]() -> QCoro::Task<> {
        try {
            co_await lane->exchange([](LaneTestDevice& d) { return std::optional(d.Throw()); });
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    flows.start(flow());
    ASSERT_TRUE(settle());
    EXPECT_EQ(caught, "device fault");
}

// A window that owns its lane and is destroyed while one of its flows waits: the flow resumes
// (with a failure) while the window's members still exist, and ends before they go.
class WindowWithLane {
public:
    WindowWithLane()
        : lane_("orv-window", std::make_unique<SilentLine>(), messenger_,
                [](std::unique_ptr<IPort> port, Messenger& reportTo) {
                    return std::make_unique<LaneTestDevice>(std::move(port), reportTo);
                }) {}
    ~WindowWithLane() { lane_.shutDown(); }

    QCoro::Task<> waitForAnswer(std::string& outcome) {
        const bool answered =
            co_await lane_.exchange([](LaneTestDevice& d) { return d.AwaitAnswer(60s); });
        status_ = answered ? "answered" : "no answer";
        outcome = status_;
    }

private:
    RecordingMessenger messenger_;
    std::string status_ = "waiting";
    TestLane lane_;
};

TEST(DeviceLaneWindow, WindowDestroyedWhileItsFlowWaits) {
    DetachedFlows flows;
    std::string outcome = "still waiting";
    auto window = std::make_unique<WindowWithLane>();
    flows.start(window->waitForAnswer(outcome));
    processUntil([] { return false; }, 20ms);
    window.reset();
    EXPECT_EQ(outcome, "no answer");
    EXPECT_EQ(flows.running(), 0);
}

} // namespace

namespace {

// A pause keeps the event loop running; shutting the pauses down ends every pause at once,
// before the owner goes, and a pause asked for afterwards does not wait.
TEST(FlowPauses, PauseEndsOnTimeOrAtOnceWhenShutDown) {
    DetachedFlows flows;
    FlowPauses pauses;
    std::vector<std::string> steps;
    auto flow = [&](std::string name, std::chrono::milliseconds length) -> QCoro::Task<> {
        co_await pauses.pause(length);
        steps.push_back(name);
    };
    flows.start(flow("short", std::chrono::milliseconds(20)));
    flows.start(flow("long", std::chrono::hours(1)));
    ASSERT_TRUE(processUntil([&] { return steps.size() == 1; }));
    EXPECT_EQ(steps, std::vector<std::string>{"short"});

    pauses.shutDown();
    EXPECT_EQ(steps, (std::vector<std::string>{"short", "long"}));
    EXPECT_EQ(flows.running(), 0);
    flows.start(flow("after", std::chrono::hours(1)));
    EXPECT_EQ(flows.running(), 0) << "a pause after the shut-down does not wait";
}

} // namespace
