#include "ServiceFixture.h"

#include <functional>

namespace {

using Closing = ServiceFixture;

// Each window whose test streams, how its stream starts, and each way the window can go.
struct StreamedWindow {
    const char* entry;
    const char* window;
    const char* startButton; // nullptr: the stream starts with the window
};

enum class Way { Escape, CloseBox, Update };

TEST_F(Closing, EveryWayOfClosingEndsTheStream) {
    const StreamedWindow windows[] = {{"Calibrazione", "Calibrazione_Linee", "Inizia"},
                                      {"Memorizzato", "TestMem", nullptr},
                                      {"Encoder", "TestEncoder", nullptr},
                                      {"ControlloTazze", "TestTazzeVuote", "Inizio"},
                                      {"Oscilloscopio", "TestOscilloscopio", "Capture"}};
    startConnected();
    for (const StreamedWindow& w : windows) {
        for (const Way way : {Way::Escape, Way::CloseBox, Way::Update}) {
            const bool oscilloscope = std::string(w.window) == "TestOscilloscopio";
            if (way == Way::Update && !oscilloscope)
                continue;
            SCOPED_TRACE(std::string(w.window) + " way " + std::to_string(int(way)));
            choose(w.entry);
            QWidget* serviceWindow = this->serviceWindow(w.window);
            ASSERT_TRUE(serviceWindow->isVisible());
            if (w.startButton)
                click(w.startButton, serviceWindow);
            // A few readings on their way.
            for (int i = 0; i < 5; ++i)
                tick();
            sent();
            switch (way) {
            case Way::Escape:
                escape(serviceWindow);
                break;
            case Way::CloseBox:
                serviceWindow->close();
                ASSERT_TRUE(settle());
                break;
            case Way::Update:
                click("Aggiorna", serviceWindow);
                ASSERT_TRUE(serviceWindow->isVisible());
                escape(serviceWindow);
                break;
            }
            EXPECT_EQ(sent().find('\x1b'), 0u);
            EXPECT_FALSE(serviceWindow->isVisible());
            EXPECT_EQ(state().serviceMode, 0);
            // No reader is left on the line to take the status answers away.
            state().machineState.stateCode = "?";
            EXPECT_TRUE(queryUntil([&] { return state().machineState.stateCode != "?"; }));
        }
    }
}

// Where a window's flow waits on the controller when the technician closes the window.
enum class Waiting {
    StartHeld,      // the start sent, its answer not yet come
    StreamUnderWay, // the controller streams and the window shows its readings
    StopHeld,       // a stop sent from the window (not its close), its echo not yet come
    ReadHeld,       // a reading asked for, its answer not yet come
};

const char* waitingName(Waiting waiting) {
    switch (waiting) {
    case Waiting::StartHeld:
        return "StartHeld";
    case Waiting::StreamUnderWay:
        return "StreamUnderWay";
    case Waiting::StopHeld:
        return "StopHeld";
    case Waiting::ReadHeld:
        return "ReadHeld";
    }
    return "";
}

struct WaitingWindow {
    const char* name;
    const char* entry;
    const char* window;
    // The command held: the stream's start, or the reading asked for.
    const char* command;
    // What the technician presses to start, and to stop without closing (nullptr: the stream
    // starts as the window opens / no such button); for a window that reads, the reading's button.
    const char* startButton;
    const char* stopButton;
    // A field that shows the first reading of the stream (nullptr: readings come only now and
    // then, a few ticks stand for them).
    const char* readingField;
    bool streams;
};

const WaitingWindow kCalibration{
    "Calibration", "Calibrazione", "Calibrazione_Linee", "P", "Inizia", "Fine", "NPass1", true};
const WaitingWindow kLoadCells{"LoadCells", "ControlloCelle", "TestCelle", "Q",
                               nullptr,     nullptr,          nullptr,     false};
const WaitingWindow kStoredNet{"StoredNet", "Memorizzato", "TestMem", "S",
                               nullptr,     nullptr,       "Ntazza1", true};
const WaitingWindow kEncoder{"Encoder", "Encoder", "TestEncoder", "T",
                             nullptr,   nullptr,   "NGiro",       true};
const WaitingWindow kEmptyCups{"EmptyCups", "ControlloTazze", "TestTazzeVuote", "N",
                               "Inizio",    "Inizio",         nullptr,          true};
const WaitingWindow kOscilloscope{
    "Oscilloscope", "Oscilloscopio", "TestOscilloscopio", "O", "Capture", "Capture", "Tazza", true};
const WaitingWindow kTareTable{"TareTable", "TabellaTara", "tabtara", "R",
                               "Rinfresca", nullptr,       nullptr,   false};

struct ClosingPoint {
    const WaitingWindow* window;
    Waiting waiting;
};

void PrintTo(const ClosingPoint& point, std::ostream* out) {
    *out << point.window->name << '_' << waitingName(point.waiting);
}

class ClosingWhileWaiting : public ServiceFixture,
                            public ::testing::WithParamInterface<ClosingPoint> {
protected:
    void holdController(const std::string& command) {
        std::lock_guard lock(controllerMutex);
        controller.holdAnswer(command);
    }
    bool holding() {
        std::lock_guard lock(controllerMutex);
        return controller.holdingAnswer();
    }
    void release() {
        std::lock_guard lock(controllerMutex);
        controller.releaseAnswer();
    }
    std::string controllerState() {
        std::lock_guard lock(controllerMutex);
        return std::string(1, controller.state());
    }
    std::size_t escapesWritten() {
        const std::string wire = traffic.written(1);
        return std::count(wire.begin(), wire.end(), kEsc);
    }
    // Pressed without waiting for the flows it starts: they wait on the controller.
    void press(const char* button, QWidget* in) {
        auto* b = in->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool showsReading(const char* field) {
        const QString shown = text(QLatin1String(field));
        return !shown.isEmpty() && shown != QLatin1String("0000");
    }
};

TEST_P(ClosingWhileWaiting, TheControllerStreamsNothingAfterwardsAndAnswersTheNextQuery) {
    const WaitingWindow& w = *GetParam().window;
    startConnected();
    choose(w.entry);
    QWidget* serviceWindow = this->serviceWindow(w.window);
    ASSERT_TRUE(serviceWindow->isVisible());
    traffic.clearWritten();
    switch (GetParam().waiting) {
    case Waiting::StartHeld:
        holdController(w.command);
        press(w.startButton, serviceWindow);
        ASSERT_TRUE(QTest::qWaitFor([&] { return holding(); }));
        break;
    case Waiting::StreamUnderWay:
        if (w.startButton)
            click(w.startButton, serviceWindow);
        if (w.readingField) {
            ASSERT_TRUE(tickUntil([&] { return showsReading(w.readingField); }));
        } else {
            for (int i = 0; i < 5; ++i)
                tick();
        }
        break;
    case Waiting::StopHeld: {
        // The start's own answer is held too, and given up; what the stop hears waits behind it.
        holdController(w.command);
        click(w.startButton, serviceWindow);
        const std::size_t before = escapesWritten();
        press(w.stopButton, serviceWindow);
        ASSERT_TRUE(QTest::qWaitFor([&] { return escapesWritten() > before; }));
        ASSERT_TRUE(holding());
        break;
    }
    case Waiting::ReadHeld:
        holdController(w.command);
        if (w.startButton)
            press(w.startButton, serviceWindow);
        else
            window->onTick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return holding(); }));
        break;
    }
    QTest::keyClick(serviceWindow, Qt::Key_Escape);
    release();
    ASSERT_TRUE(settle());

    EXPECT_FALSE(serviceWindow->isVisible());
    EXPECT_EQ(state().serviceMode, 0);
    const std::string wire = traffic.written(1);
    if (w.streams) {
        // The ESC that ends the controller's stream is the last byte sent, after the last start.
        const std::size_t lastStart = wire.rfind(std::string(w.command));
        EXPECT_EQ(wire.find_last_of(kEsc), wire.size() - 1) << wire;
        if (lastStart != std::string::npos) {
            EXPECT_LT(lastStart, wire.find_last_of(kEsc)) << wire;
        }
    } else {
        EXPECT_EQ(wire.find(kEsc), std::string::npos) << wire;
    }

    state().machineState.stateCode = "?";
    queryNow();
    EXPECT_EQ(state().machineState.stateCode, controllerState());
    // A reader left behind would take the answers of the queries that follow.
    for (int i = 0; i < 3; ++i) {
        state().machineState.stateCode = "?";
        queryNow();
        EXPECT_EQ(state().machineState.stateCode, controllerState()) << "query " << i + 2;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ClosingWhileWaiting,
                         ::testing::Values(ClosingPoint{&kCalibration, Waiting::StartHeld},
                                           ClosingPoint{&kCalibration, Waiting::StreamUnderWay},
                                           ClosingPoint{&kCalibration, Waiting::StopHeld},
                                           ClosingPoint{&kLoadCells, Waiting::ReadHeld},
                                           ClosingPoint{&kStoredNet, Waiting::StreamUnderWay},
                                           ClosingPoint{&kEncoder, Waiting::StreamUnderWay},
                                           ClosingPoint{&kEmptyCups, Waiting::StartHeld},
                                           ClosingPoint{&kEmptyCups, Waiting::StreamUnderWay},
                                           ClosingPoint{&kEmptyCups, Waiting::StopHeld},
                                           ClosingPoint{&kOscilloscope, Waiting::StartHeld},
                                           ClosingPoint{&kOscilloscope, Waiting::StreamUnderWay},
                                           ClosingPoint{&kOscilloscope, Waiting::StopHeld},
                                           ClosingPoint{&kTareTable, Waiting::ReadHeld}),
                         [](const ::testing::TestParamInfo<ClosingPoint>& info) {
                             return std::string(info.param.window->name) + '_' +
                                    waitingName(info.param.waiting);
                         });

} // namespace
