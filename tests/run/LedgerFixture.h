#pragma once

#include "LanguageCommand.h"
#include "LotLedger.h"
#include "LotRunFixture.h"

#include <QApplication>
#include <QStatusBar>

#include <chrono>

// A lot run whose end can be stopped exactly where the program waits: on the controller's answer
// to a command or the reject station's answer to a letter, held by the device until released,
// or at a step of the end of lot. The station may take seconds to answer, so that a held answer
// is not taken for silence; the language modules are the build's.
class LedgerRun : public LotRun {
protected:
    static constexpr std::chrono::milliseconds kStationAllowance{4000};

    void beforeShowing(TMain& w) override {
        LotRun::beforeShowing(w);
        w.setStationAnswerMargin(kStationAllowance);
        w.findChild<LanguageCommand*>()->modules().setFolder(QStringLiteral(ORV_MODULES_DIR));
        w.findChild<LotLedger*>()->stepReached = [this](LotEndStep step) {
            stepsSeen.push_back(step);
            if (step == LotEndStep::Printing)
                zeroingsWhenStored = lotZeroings();
            if (onStep)
                onStep(step);
        };
    }

    LotLedger& ledger() { return *window->findChild<LotLedger*>(); }

    void holdController(const std::string& command) {
        std::lock_guard lock(controllerMutex);
        controller.holdAnswer(command);
    }
    void holdStation(char letter) {
        std::lock_guard lock(rejectMutex);
        reject.holdAnswer(letter);
    }
    bool holding() {
        std::scoped_lock lock(controllerMutex, rejectMutex);
        return controller.holdingAnswer() || reject.holdingAnswer();
    }
    void release() {
        std::scoped_lock lock(controllerMutex, rejectMutex);
        controller.releaseAnswer();
        reject.releaseAnswer();
    }
    int lotZeroings() {
        std::lock_guard lock(controllerMutex);
        return controller.zeroings('v');
    }
    void stopTheFruit() {
        std::lock_guard lock(controllerMutex);
        controller.setCupRate(0);
    }
    void endTheLotOnTheMachine() {
        std::lock_guard lock(controllerMutex);
        controller.endLot();
    }

    // Runs the event loop until the condition holds. Timer2 fires as soon as it is started
    // unless the test wants it waiting.
    bool runUntil(const std::function<bool()>& condition, int timeoutMs = 30000) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            if (window && fastTimer2 && window->timer2().isActive() &&
                window->timer2().interval() != 1)
                window->timer2().start(1);
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // A status query, not waited for: the end of lot it starts may stop at a held answer.
    void queryWithoutWaiting() {
        state().tickCount = RunState::kTicksPerQuery;
        window->onTick();
    }

    // A key of the main window, not waited for: what it starts may stop at a held answer.
    void pressOnly(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key);
    }

    // Nothing of the end of lot is under way any more, and no flow runs.
    bool settled() {
        return window->flows().running() == 0 && !window->timer2().isActive() &&
               (ledger().step() == LotEndStep::Idle || ledger().failed());
    }

    // The queries go on until the end of lot has nothing left to do; Timer2 fires at once.
    bool finishes(int timeoutMs = 60000) {
        return queryUntil(
            [this] {
                if (window->timer2().isActive()) {
                    window->timer2().start(1);
                    return false;
                }
                return settled();
            },
            timeoutMs);
    }

    // The machine's end of lot asked for and the program closed when it reaches the step.
    void closeWhenTheMachineEndReaches(LotEndStep at) {
        onStep = [this, at](LotEndStep step) {
            if (step == at)
                window->close();
        };
        queryWithoutWaiting();
        ASSERT_TRUE(runUntil([this] { return window->flows().running() == 0; }));
        onStep = nullptr;
    }

    QString statusLine() { return window->statusBar()->currentMessage(); }

    bool fastTimer2 = true;
    std::vector<LotEndStep> stepsSeen;
    int zeroingsWhenStored = -1;
    std::function<void(LotEndStep)> onStep;
};
