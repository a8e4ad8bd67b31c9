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

} // namespace
